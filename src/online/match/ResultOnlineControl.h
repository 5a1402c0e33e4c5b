#pragma once

#include <array>

#include "online/match/ParticipantRow.h"
#include "online/match/RowList.h"

namespace morvane {

// One participant's place, score and winnings.
class ResultItemControl final : public ParticipantRow {
public:
    PlaceBadge place;
    Ref<Text> scores, gold;

    void initData(int position);
};

// The result of a settled match, and the ways on from it.
class ResultOnlineControl final : public ColumnList<ResultItemControl, PlayerModel> {
public:
    enum Destination { kMenu, kLobby };

    static inline Ref<ResultOnlineControl> Instance;

    // The titles that greet the player, one for each verdict of the settlement, in its order.
    std::array<Ref<SceneObject>, 4> verdicts;

    static void onclick(int type);

    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

}  // namespace morvane
