#pragma once

#include "platform/outside/AdvertNetworks.h"
#include "services/adverts/AdvertAdapter.h"

namespace morvane {

// The adapter of the MediatedNetwork. It stays off for the run when there is no SDK key.
class KESHAppLovin final : public AdvertAdapter {
public:
    static inline Ref<KESHAppLovin> mIns;

    BannerPosition mBannerPos = BannerPosition::BottomCentre;

    void mmmInit();

    void InitializeInterstitialAds();
    void LoadInterstitial();
    // Asks for a load when it finds none ready.
    bool mmmIsIntertitials();
    // `action` runs when the interstitial has closed, or at once if none is shown. No cooldown applies.
    void mmmIntertitialShow(const Callback<>& action);

    void InitializeRewardedAds();
    void LoadRewardedAd();
    // Asks for a load when it finds none ready.
    bool mmmIsRewardAdsReady();
    void mmmShowRewardAds(const Callback<>& success, const Callback<>& error = {},
                          const Callback<>& notReady = {});

    // The fallback for the other network's banner.
    void InitializeBannerAds() const;
    void mmmRemoveAds() const;

    void OnCreate() override;
};

}  // namespace morvane
