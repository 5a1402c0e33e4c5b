#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// What the two networks' adapters share: the rewarded cooldown, and turning a network's event into the
// game's action at the next update, so that no action runs inside the network's own callback.
class AdvertAdapter : public Component {
public:
    float mTimeAdsRewards = 20.0f;
    float mTimeAdsRewardsUpdate = 3.0f;

    bool CoolingDown() const { return mTimeAdsRewardsUpdate > 0.0f; }

    void OnUpdate() override;

protected:
    // Without an error action, the one given before stays.
    void BeginRewarded(const Callback<>& success, const Callback<>& error);
    void BeginInterstitial(const Callback<>& closed) { mAc_Success = closed; }

    void EarnReward();
    void Succeed() { mInProcess = Pending::Success; }
    void Fail() { mInProcess = Pending::Error; }

private:
    enum class Pending { Nothing, Success, Error };

    Pending mInProcess = Pending::Nothing;
    Callback<> mAc_Success;
    Callback<> mAc_Error;
};

}  // namespace morvane
