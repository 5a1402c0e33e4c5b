#pragma once

#include <memory>
#include <string_view>

#include "platform/outside/AdvertNetworks.h"
#include "services/adverts/AdvertAdapter.h"

namespace morvane {

// The adapter of the DirectNetwork. It loads nothing until the manager calls mmmInit.
class KESHAdmob final : public AdvertAdapter {
public:
    static inline Ref<KESHAdmob> mIns;

    BannerPosition bannerPosition = BannerPosition::BottomCentre;

    void mmmInit();

    void requestFullAds();
    bool isCanAdsFullShow() const { return interstitial && interstitial->CanShow(); }
    // Only asks for a load if there is none to show.
    void showFullAds(const Callback<>& closed);

    void requestRewardAds();
    bool isCanAdsRewardShow() const { return varRewardAds && varRewardAds->CanShow(); }
    void showRewardAdsVideo(const Callback<>& success, const Callback<>& error = {},
                            const Callback<>& notReady = {});

    // Leaves the banner to the other network when this one has no unit for it, or fails to load it.
    void mmmRequestBanner();
    void runAdsRemove() { bannerView.reset(); }

    static AdvertRequest createAdRequest() { return {}; }

    void OnCreate() override;

private:
    void OnInterstitialLoaded(std::shared_ptr<Advert> advert, const std::string& error);
    void OnRewardedLoaded(std::shared_ptr<Advert> advert, const std::string& error);
    void LogEvents(AdvertEvents& events, std::string_view what);

    std::shared_ptr<Advert> interstitial;
    std::shared_ptr<Advert> varRewardAds;
    std::shared_ptr<Advert> bannerView;
};

}  // namespace morvane
