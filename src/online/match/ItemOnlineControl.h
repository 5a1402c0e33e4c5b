#pragma once

#include "online/match/ParticipantRow.h"

namespace morvane {

// One participant on the battle's scoreboard.
class ItemOnlineControl final : public ParticipantRow {
public:
    PlaceBadge place;
    Ref<Text> score;
    Ref<SceneObject> imgdie;

    void initData(int position);

private:
    void coDownloadImage();
};

}  // namespace morvane
