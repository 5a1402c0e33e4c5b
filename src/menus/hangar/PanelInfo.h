#pragma once

#include "menus/hangar/Boosters.h"

namespace morvane {

class Text;

// The player-info panel: who the player is, and the three boosters with the way to upgrade each.
class PanelInfo final : public Component {
public:
    struct BoosterRow {
        Ref<Text> total, txtLevel;
        std::array<Ref<Text>, 3> txtIndex;  // In the order of Booster::valueNames.
        Ref<SceneObject> iconUpgrade, maxMark;
    };

    static inline Ref<PanelInfo> instance;

    Ref<Text> namePlayer, levelPlayer, bestScore;
    std::array<BoosterRow, kBoosterTypes.size()> boosters;
    Ref<SceneObject> vipCard, panelUpgrade;

    TypeUpgradeItem typeUpgrade = TypeUpgradeItem::typeMissile;

    void ShowUpgrade(TypeUpgradeItem type);
    // Refreshes the boosters.
    void CheckIndex();
    void ClosePopup();
    // Opens the leaderboard.
    void runBtnInfo();

    void OnCreate() override { instance = this; }
    void OnEnable() override;
};

}  // namespace morvane
