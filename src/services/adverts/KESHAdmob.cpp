/*
 * Loads, shows and reloads the interstitial, the rewarded advert and the banner of one network.
 * The manager calls mmmInit when its identifiers are settled; a request drops the advert held and
 * starts a load, and a loaded advert gets its event handlers as soon as it arrives. Closing an
 * advert requests the next, while the caller's actions run through the base class at a later
 * update. Without a usable banner, the other network's adapter is asked for one.
 */
#include "services/adverts/KESHAdmob.h"

#include "platform/base/Log.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Persistent.h"
#include "services/KESHAdsManager.h"
#include "services/adverts/KESHAppLovin.h"

namespace morvane {
namespace {

constexpr const char* kTargetingKeyword = "arcade";

// KESHAdsManager::mIns must be set by now, which holds for mmmInit, as the manager itself calls
// it.
const KESHAdsManager& Manager() {
    return *KESHAdsManager::mIns;
}

void StartOtherBanner() {
    if (KESHAppLovin::mIns) KESHAppLovin::mIns->InitializeBannerAds();
}

}  // namespace

void KESHAdmob::OnCreate() {
    if (ClaimPersistent(mIns, *this)) Outside::DirectAdverts().Initialise();
}

void KESHAdmob::mmmInit() {
    requestFullAds();
    mmmRequestBanner();
    if (Manager().isHasReward) requestRewardAds();
}

void KESHAdmob::requestFullAds() {
    if (!Manager().WantsInterstitials()) return;
    // Dropped before the unit is checked, unlike in requestRewardAds, where a missing unit leaves
    // the old advert in place.
    interstitial.reset();
    const std::string& unit = Manager().mAdsID.mAdmobIDFull;
    if (!KESHAdsManager::IsPresent(unit)) return;
    Outside::DirectAdverts().Load(AdvertFormat::Interstitial, unit, {{kTargetingKeyword}},
                                  {this, &KESHAdmob::OnInterstitialLoaded});
}

void KESHAdmob::OnInterstitialLoaded(std::shared_ptr<Advert> advert, const std::string& error) {
    if (!advert) return Log::Debug("AAAA interstitial ad failed to load an ad with error : {}", error);
    Log::Debug("Interstitial ad loaded with response : {}", advert->Response());
    interstitial = std::move(advert);

    AdvertEvents& events = interstitial->events;
    LogEvents(events, "Interstitial ad");
    events.closed.Connect(this, [this] {
        requestFullAds();
        // Only notes the event; the closing action runs at the next OnUpdate.
        Succeed();
    });
    events.showFailed.Connect(this, [](const std::string& reason) {
        Log::Error("Interstitial ad failed to open full screen content with error : {}", reason);
    });
}

void KESHAdmob::showFullAds(const Callback<>& closed) {
    if (!isCanAdsFullShow()) return requestFullAds();
    BeginInterstitial(closed);
    interstitial->Show();
}

void KESHAdmob::requestRewardAds() {
    const std::string& unit = Manager().mAdsID.mAdmobIDRewards;
    if (!KESHAdsManager::IsPresent(unit)) return;
    varRewardAds.reset();
    Outside::DirectAdverts().Load(AdvertFormat::Rewarded, unit, createAdRequest(),
                                  {this, &KESHAdmob::OnRewardedLoaded});
}

void KESHAdmob::OnRewardedLoaded(std::shared_ptr<Advert> advert, const std::string& error) {
    if (!advert) return Log::Debug("Rewarded ad failed to load an ad with error : {}", error);
    Log::Debug("Rewarded ad loaded with response : {}", advert->Response());
    varRewardAds = std::move(advert);

    AdvertEvents& events = varRewardAds->events;
    LogEvents(events, "Rewarded ad");
    // The reward counts when the network reports it, not at the closing, which only fetches the
    // next advert.
    events.rewarded.Connect(this, &KESHAdmob::EarnReward);
    events.closed.Connect(this, &KESHAdmob::requestRewardAds);
    events.showFailed.Connect(this, [this](const std::string& /*reason*/) { Fail(); });
}

void KESHAdmob::showRewardAdsVideo(const Callback<>& success, const Callback<>& error,
                                   const Callback<>& notReady) {
    // Both refusals call notReady directly, but during the cooldown no load is requested.
    if (CoolingDown()) return notReady();
    if (!isCanAdsRewardShow()) {
        requestRewardAds();
        return notReady();
    }
    // Restarts the cooldown, so another rewarded advert is refused for the next 20 seconds by
    // default.
    BeginRewarded(success, error);
    varRewardAds->Show();
}

void KESHAdmob::mmmRequestBanner() {
    if (!Manager().WantsBanners()) return;
    const std::string& unit = Manager().mAdsID.mAdmobIDBanner;
    if (!KESHAdsManager::IsPresent(unit)) return StartOtherBanner();

    DirectNetwork& network = Outside::DirectAdverts();
    // The width is divided by the device scale: a screen 1080 wide at scale 3 gives 360, and a
    // fraction is cut off.
    const auto width = static_cast<int>(kScreenSize.x / network.DeviceScale());
    // The old banner is released before the new one is requested, so the two are never held
    // together.
    bannerView.reset();
    bannerView =
        network.LoadBanner(unit, network.AdaptiveBannerSize(width), bannerPosition, createAdRequest());

    AdvertEvents& events = bannerView->events;
    LogEvents(events, "Banner view");
    events.loaded.Connect(this, [&banner = *bannerView] {
        Log::Debug("Banner view loaded an ad with response : {}", banner.Response());
    });
    // Here the fallback waits for the network's answer; a missing unit falls back above without
    // asking.
    events.loadFailed.Connect(this, [](const std::string& reason) {
        Log::Error("Banner view failed to load an ad with error : {}", reason);
        StartOtherBanner();
    });
}

// The handlers keep a view of the text, not a copy, so the caller must pass one that outlives the
// advert, as the literals here do.
void KESHAdmob::LogEvents(AdvertEvents& events, std::string_view what) {
    events.paid.Connect(this, [what](std::int64_t value, const std::string& currency) {
        Log::Debug("{} paid {} {}.", what, value, currency);
    });
    events.impression.Connect(this, [what] { Log::Debug("{} recorded an impression.", what); });
    events.clicked.Connect(this, [what] { Log::Debug("{} was clicked.", what); });
    events.opened.Connect(this, [what] { Log::Debug("{} full screen content opened.", what); });
    events.closed.Connect(this, [what] { Log::Debug("{} full screen content closed.", what); });
}

}  // namespace morvane
