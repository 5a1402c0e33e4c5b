/*
 * Runs interstitials, rewarded videos and a banner through the mediated network, with the unit ids
 * that the manager holds. mmmInit starts the network, connects its events and asks for the first
 * loads; after that a close asks for the next advert. A show first hands its callbacks to the base
 * class, and the network's events settle them later. The banner is started by its own call, apart
 * from mmmInit.
 */
#include "services/adverts/KESHAppLovin.h"

#include "platform/base/Log.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Persistent.h"
#include "services/KESHAdsManager.h"

namespace morvane {
namespace {

constexpr Color kBannerBackground{0.5f, 0.5f, 0.5f, 1.0f};

// Dereferences the instance unchecked, so the manager must exist before anything here reads a unit
// id or a setting.
const KESHAdsManager& Manager() {
    return *KESHAdsManager::mIns;
}
const AdsID& Units() {
    return Manager().mAdsID;
}
MediatedNetwork& Network() {
    return Outside::MediatedAdverts();
}

// Asked afresh at each load and each readiness check, so both follow the manager's current answer.
bool HasInterstitials() {
    return Manager().WantsInterstitials() && KESHAdsManager::IsPresent(Units().mApplovinFull);
}

}  // namespace

void KESHAppLovin::OnCreate() {
    ClaimPersistent(mIns, *this);
}

void KESHAppLovin::mmmInit() {
    if (!KESHAdsManager::IsPresent(Units().mApplovinSDKKey)) return;
    Network().Initialise(Units().mApplovinSDKKey);
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

void KESHAppLovin::InitializeInterstitialAds() {
    if (!Manager().WantsInterstitials()) return;
    // The next load is requested before the waiting action runs, so it is already under way when
    // the game goes on.
    Network().Events(AdvertFormat::Interstitial).closed.Connect(this, [this] {
        LoadInterstitial();
        Succeed();
    });
    LoadInterstitial();
}

void KESHAppLovin::LoadInterstitial() {
    if (HasInterstitials()) Network().Load(AdvertFormat::Interstitial, Units().mApplovinFull);
}

bool KESHAppLovin::mmmIsIntertitials() {
    if (!HasInterstitials()) return false;
    if (Network().Ready(AdvertFormat::Interstitial, Units().mApplovinFull)) return true;
    LoadInterstitial();
    return false;
}

void KESHAppLovin::mmmIntertitialShow(const Callback<>& action) {
    // With none ready the action still runs, so a flow that waits on it isn't held up.
    if (!mmmIsIntertitials()) return action();
    BeginInterstitial(action);
    Network().Show(AdvertFormat::Interstitial, Units().mApplovinFull);
}

void KESHAppLovin::InitializeRewardedAds() {
    AdvertEvents& events = Network().Events(AdvertFormat::Rewarded);
    events.rewarded.Connect(this, &KESHAppLovin::EarnReward);
    // A failed show asks for no load itself; the next readiness check that finds none does.
    events.showFailed.Connect(this, [this](const std::string& /*reason*/) { Fail(); });
    events.closed.Connect(this, &KESHAppLovin::LoadRewardedAd);
    events.clicked.Connect(this, [] { Log::Debug("AAAA Rewards Ads In Games 1"); });
    LoadRewardedAd();
}

void KESHAppLovin::LoadRewardedAd() {
    Network().Load(AdvertFormat::Rewarded, Units().mApplovinRewards);
}

bool KESHAppLovin::mmmIsRewardAdsReady() {
    // During the cooldown, or without a unit id, the answer is no and no load is requested. After
    // that the manager's flag and the network must both agree.
    if (CoolingDown() || !KESHAdsManager::IsPresent(Units().mApplovinRewards)) return false;
    if (Manager().isHasReward && Network().Ready(AdvertFormat::Rewarded, Units().mApplovinRewards))
        return true;
    LoadRewardedAd();
    return false;
}

void KESHAppLovin::mmmShowRewardAds(const Callback<>& success, const Callback<>& error,
                                    const Callback<>& notReady) {
    if (!mmmIsRewardAdsReady()) return notReady();
    // The callbacks go in before the show, so they are in place whenever the reward or failure
    // event arrives.
    BeginRewarded(success, error);
    Network().Show(AdvertFormat::Rewarded, Units().mApplovinRewards);
}

void KESHAppLovin::InitializeBannerAds() const {
    if (!Manager().WantsBanners() || !KESHAdsManager::IsPresent(Units().mApplovinBanner)) return;
    Network().StartBanner(Units().mApplovinBanner,
                          {mBannerPos, {{"adaptive_banner", "false"}}, kBannerBackground});
}

void KESHAppLovin::mmmRemoveAds() const {
    if (KESHAdsManager::IsPresent(Units().mApplovinBanner)) Network().HideBanner(Units().mApplovinBanner);
}

}  // namespace morvane
