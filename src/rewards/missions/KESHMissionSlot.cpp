/*
 * Shows one daily mission and pays its reward once. The wrapper's state drives the row: an open
 * mission has no button, a reached one has a button to claim with, and a claimed one keeps it
 * greyed out. The claim checks that state again before it marks the mission collected and pays.
 */
#include "rewards/missions/KESHMissionSlot.h"

#include <fmt/format.h>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/KESHMissionWrapper.h"
#include "rewards/missions/Progress.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

using State = KESHMissionWrapper::State;

constexpr Color kClaimedGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void KESHMissionSlot::init(int index) {
    mID = index;
    Object().SetName(fmt::format("mission{}", index));
    setUI();
}

void KESHMissionSlot::setUI() {
    const MissionDailyData& mission = KESHMissionWrapper::mIns->arrMissionDailyData[mID];
    const State state = KESHMissionWrapper::mIns->StateOf(mID);
    const int count = KESHMissionWrapper::mmmGetAmountCollect(mID);

    mTextDes->SetText(mission.mTextDes);
    mTextAmountReward->SetNumber(mission.mAmountRewards);
    mIconRewards->sprite = mission.mIcon;
    picture->sprite = mission.picture;
    mTextProcess->SetText(ProgressText(count, mission.mAmountMission));
    // The clamp keeps the bar full once the count passes the target: 12 of 10 gives 1.2, shown as
    // 1.0, while the text still gets the full count.
    mImgBarProcess->fill =
        std::clamp(static_cast<float>(count) / static_cast<float>(mission.mAmountMission), 0.0f, 1.0f);
    SetShown(rewardBtn, state != State::Open);
    // What follows is for a claimed mission alone: its button stays visible, but can't be pressed.
    if (state != State::Claimed) return;
    rewardBtn->interactable = false;
    mTextButton->SetText("CLAIMED");
    mTextButton->color = kClaimedGrey;
}

void KESHMissionSlot::reward() {
    // Both an open and a claimed mission stop here, so the reward can't be paid twice.
    if (KESHMissionWrapper::mIns->StateOf(mID) != State::Reached) return;
    KESHMissionWrapper::mmmSetIsCollect(mID, 1);
    // The button disappears at once. The greyed form comes with the next setUI, which reads the
    // claimed state.
    Hide(rewardBtn);
    const MissionDailyData& mission = KESHMissionWrapper::mIns->arrMissionDailyData[mID];
    PayClaim(mission.mRewardType, mission.mAmountRewards);
    KESHMissionWrapper::isNoti();
}

}  // namespace morvane
