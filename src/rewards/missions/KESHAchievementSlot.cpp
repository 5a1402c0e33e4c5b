/*
 * Shows one achievement that pays in tiers, and pays the next tier on request. The stored tier is
 * how many have been collected, and it selects the target that the text counts towards. A claim
 * raises that tier, pays, and draws the row again, so a count that already covers a further tier
 * can be claimed with another click.
 */
#include "rewards/missions/KESHAchievementSlot.h"

#include <fmt/format.h>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/KESHAchievementWrapper.h"
#include "rewards/missions/Progress.h"
#include "ui/Showing.h"

namespace morvane {

using Achievements = KESHAchievementWrapper;

void KESHAchievementSlot::init(int index) {
    mID = index;
    Object().SetName(fmt::format("achievement{}", index));
    setUI();
}

void KESHAchievementSlot::setUI() {
    const Achievements::ItemReward& achievement = Achievements::mIns->arrItemsRewards[mID];
    const int count = Achievements::mmmAchieventCurrCollectGet(mID);
    const int tier = Achievements::mmmAchieventLvCollectGet(mID);
    // Progress is measured in steps of the first tier's target. With a first target of 10, a count
    // of 25 gives 2.5.
    const float tiersReached =
        static_cast<float>(count) / static_cast<float>(Achievements::mmmAchieventTarget(mID, 0));

    des->SetText(achievement.mTextDes);
    amountGift->SetNumber(achievement.mAmountRewards);
    iconRewards->sprite = achievement.mIcon;
    picture->sprite = achievement.picture;
    processText->SetText(ProgressText(count, Achievements::mmmAchieventTarget(mID, tier)));
    // Taking off the collected tiers leaves the part of the current one: 2.5 with 2 collected
    // fills half the bar, and with 1 collected the clamp holds it full.
    processBar->fill = std::clamp(tiersReached - static_cast<float>(tier), 0.0f, 1.0f);
    SetShown(rewardBtn, Achievements::IsClaimable(mID));
}

void KESHAchievementSlot::reward() {
    if (!Achievements::IsClaimable(mID)) return;
    // The tier goes up before the payment and before setUI, which reads it for the new target and
    // bar.
    Achievements::mmmAchieventLvCollectSet(mID, Achievements::mmmAchieventLvCollectGet(mID) + 1);
    const Achievements::ItemReward& achievement = Achievements::mIns->arrItemsRewards[mID];
    PayClaim(achievement.mRewardType, achievement.mAmountRewards);
    setUI();
    Achievements::isNoti();
}

}  // namespace morvane
