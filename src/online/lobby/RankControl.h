#pragma once

#include <string>

#include "online/match/ParticipantRow.h"
#include "online/match/RowList.h"

namespace morvane {

class Animator;

enum RankType : int { kRankByWins, kRankByLevel, kRankByMoney };

// One player of a lobby ranking.
struct RankModel : Tracked {
    std::string displayname;
    int win = 0;
    int lelvel = 0;
    int money = 0;
    int crystal = 0;
    int typeRank = kRankByWins;
    Ref<SceneObject> uiItem;
};

class RankItemControl final : public Component {
public:
    Ref<RankModel> data;

    PlaceBadge place;
    Ref<Text> name, standing;
    Ref<SceneObject> wealth;  // Holds these two, which take the standing's place among the richest.
    Ref<Text> money, crystal;

    void initData(int position);
};

// The lobby's rankings. No service supplies their records, so the view opens empty.
class RankControl final : public ColumnList<RankItemControl, RankModel> {
public:
    static inline Ref<RankControl> Instance;

    Ref<Animator> ani;
    int typeRank = kRankByWins;
    List listRanks;

    void show(int type);
    void hide() const;
    void showTop(int type) { typeRank = type; }

    void OnCreate() override { Instance = this; }
};

}  // namespace morvane
