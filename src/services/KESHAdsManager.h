#pragma once

#include <string_view>

#include "platform/base/PerRun.h"
#include "platform/base/Signal.h"
#include "platform/scene/Component.h"
#include "services/adverts/AdsConfig.h"

namespace morvane {

struct HttpResponse;

// The one entry to adverts: keeps their configuration, starts the two networks' adapters and chooses
// between them.
class KESHAdsManager final : public Component {
public:
    static constexpr std::string_view ADS_REMOVE_TEXT = "adsremove";
    static constexpr std::string_view ADS_CONFIG_SAVE = "adsconfig";
    static constexpr std::size_t ADS_KEY_LENGHT_MIN = 7;

    static inline Ref<KESHAdsManager> mIns;
    // A rewarded advert was watched to its end, whoever asked for it.
    static inline Signal<>& rewardWatched = PerRun<Signal<>>();

    int mRemoveAds = 1;  // despite its name, 1 shows banners and interstitials
    bool isHasBanner = true;
    bool isHasFull = true;
    bool isHasReward = true;
    float mTimeAdsFullShow = 120.0f;
    float mTimeAdsFullUpdate = 10.0f;
    bool isApplovin = false;  // that adapter is asked first
    bool isConnectServer = false;
    AdsServer mAdsServer;
    AdsID mAdsID;

    // A shorter identifier or key switches its placement off.
    static bool IsPresent(std::string_view identifier) { return identifier.size() > ADS_KEY_LENGHT_MIN; }
    bool WantsBanners() const { return mRemoveAds == 1 && isHasBanner; }
    bool WantsInterstitials() const { return mRemoveAds == 1 && isHasFull; }

    // Asks for a load wherever it finds none ready.
    static bool isAdsRewardReady();
    // `success` runs once the advert has been watched to its end; with no advert ready, nothing runs.
    void mmmAdsRewardShow(const Callback<>& success, const Callback<>& error = {},
                          const Callback<>& notReady = {}) const;

    bool isAdsFullReady() const;
    // `action` runs when the interstitial has closed, or at once if none is shown.
    void mmmAdsFullShow(Callback<> action);
    void mmmAcFullCompleted();

    // Switches banners and interstitials off for good.
    void mmmAdsRemove();
    void mmmReadAdsID();
    void mmmSave() const;
    void GetRequest();
    // Takes the identifiers from the configuration service's reply; throws JsonError for one that has none.
    void Configure(std::string_view reply);

    void OnCreate() override;
    void OnUpdate() override;

private:
    enum class Stage { StartFirstAdapter = 0, StartSecondAdapter = 1, Running = 2, Configuring = 10 };

    void OnConfiguration(const HttpResponse& response);
    bool InterstitialAllowed() const;

    Stage mIDUpdate = Stage::Configuring;
    Callback<> mAc_Full;
};

}  // namespace morvane
