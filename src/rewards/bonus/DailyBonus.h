#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "rewards/bonus/BonusItemTemplate.h"
#include "rewards/bonus/BonusMiniItem.h"

namespace morvane {

class DailyBonusItem;

// Lists all that a claim has paid, until the player closes it: the only place where a craft's day shows
// the rest of its reward.
class ConfirmDialog final : public Component {
public:
    std::vector<Ref<RewardItem>> itemList;
    BonusOption bonusTemplate;

    void OnEnable() override;
};

// The seven-day login bonus. Each UTC date on which it is opened moves it on by one day. A cycle allows
// one claim for each day reached, so a day that was missed can be made up with the current day's reward.
class DailyBonus final : public Component {
public:
    static constexpr int kDays = 7;

    static inline Ref<DailyBonus> instance;

    std::vector<Ref<DailyBonusItem>> dailyBonusList;
    Ref<SceneObject> panel;  // Holds the cells.
    Ref<ConfirmDialog> confirmDialog;

    std::vector<BonusItemTemplate> dailyBonusData;
    BonusOption todayBonus;

    static void CountClaim();
    void ShowConfirmDialog();
    void CloseBonus();

    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowDays();
};

// The menu's handle on the login bonus.
class DailyRewardController final : public Component {
public:
    static inline Ref<DailyRewardController> instance;

    Ref<DailyBonus> dailyBonusPanel;

    void testDailybonus() { dailyBonusPanel->Object().SetActive(true); }
    void CloseBonusPanel() { dailyBonusPanel->CloseBonus(); }

    void OnCreate() override { instance = this; }
};

}  // namespace morvane
