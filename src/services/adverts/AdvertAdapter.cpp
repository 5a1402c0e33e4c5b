/*
 * Counts down the rewarded cooldown and, at each update, runs the action for the last event noted,
 * if there is one.
 */
#include "services/adverts/AdvertAdapter.h"

#include "services/KESHAdsManager.h"

namespace morvane {

void AdvertAdapter::OnUpdate() {
    mTimeAdsRewardsUpdate -= Time::UnscaledDelta();
    // The event and the action are both cleared before the call, so the action can start another
    // advert without its new state being wiped.
    const Pending pending = std::exchange(mInProcess, Pending::Nothing);
    if (pending != Pending::Nothing)
        std::exchange(pending == Pending::Success ? mAc_Success : mAc_Error, nullptr)();
}

void AdvertAdapter::BeginRewarded(const Callback<>& success, const Callback<>& error) {
    mAc_Success = success;
    if (error) mAc_Error = error;
    mTimeAdsRewardsUpdate = mTimeAdsRewards;
}

void AdvertAdapter::EarnReward() {
    Succeed();
    KESHAdsManager::rewardWatched.Emit();
}

}  // namespace morvane
