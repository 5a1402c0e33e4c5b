#pragma once

#include <array>
#include <vector>

#include "online/match/ParticipantRow.h"

namespace morvane {

// One seat of the wait room: a participant with the craft flown, or the sign that it is still free.
class PlayerItemControl final : public ParticipantRow {
public:
    Ref<Image> background;
    std::array<Sprite, 2> spbgitem;  // Free, and taken.
    Ref<SceneObject> prg, details;   // What shows while it is free, and once it is taken.

    Ref<Text> level, gold, planename, planeLevel, planeRank;
    Ref<Image> plane;
    std::vector<Sprite> spPlane;  // By craft index.

    void initData(int position);
};

}  // namespace morvane
