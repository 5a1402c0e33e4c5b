/*
 * Decides whether an advert may be shown and which of two networks shows it. OnCreate reads the
 * removal flag and the cached identifiers, then either asks a server for newer ones or goes
 * straight on; OnUpdate starts the adapters in turn and later counts down the pause between
 * interstitials. Showing goes through Choose, whose readiness checks also ask for loads. The
 * caller's interstitial action waits in mAc_Full until the adapter reports the closing or no
 * advert is found.
 */
#include "services/KESHAdsManager.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/outside/Device.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Persistent.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlainText.h"
#include "platform/storage/Settings.h"
#include "services/adverts/KESHAdmob.h"
#include "services/adverts/KESHAppLovin.h"

namespace morvane {
namespace {

struct CopiedMember {
    std::string_view name;
    std::string AdsData::*from;
    std::string AdsID::*to;
};

// The names must be the reply's own, as Configure looks each one up in the raw JSON to tell null
// from missing.
constexpr auto kCopiedMembers = std::to_array<CopiedMember>({
    {"banner_ad_id", &AdsData::banner_ad_id, &AdsID::mAdmobIDBanner},
    {"full_ad_id", &AdsData::full_ad_id, &AdsID::mAdmobIDFull},
    {"reward_ad_id", &AdsData::reward_ad_id, &AdsID::mAdmobIDRewards},
    {"id_banner_med", &AdsData::id_banner_med, &AdsID::mApplovinBanner},
    {"id_full_med", &AdsData::id_full_med, &AdsID::mApplovinFull},
    {"id_reward_med", &AdsData::id_reward_med, &AdsID::mApplovinRewards},
    {"applovin_sdk_key", &AdsData::applovin_sdk_key, &AdsID::mApplovinSDKKey},
});

// A reply as it may be logged: without the members that hold keys.
JsonValue WithoutKeys(const JsonValue& json) {
    if (!json.Is(JsonValue::Kind::Object)) return json;
    JsonValue kept(JsonValue::Kind::Object);
    for (std::size_t i = 0; i < json.Keys().size(); ++i) {
        // Letter case is ignored, and nested objects pass through the same test, which matters
        // because the reply's key sits inside "data".
        if (!LowerCase(json.Keys()[i]).ends_with("_key"))
            kept.Add(json.Keys()[i], WithoutKeys(json.Items()[i]));
    }
    return kept;
}

// Each of these asks for a load when it finds no advert.

bool FirstRewardReady() {
    const Ref<KESHAdmob> adapter = KESHAdmob::mIns;
    if (!adapter || adapter->CoolingDown()) return false;
    if (!adapter->isCanAdsRewardShow()) adapter->requestRewardAds();
    return adapter->isCanAdsRewardShow();
}

bool SecondRewardReady() {
    return KESHAppLovin::mIns && KESHAppLovin::mIns->mmmIsRewardAdsReady();
}

bool FirstInterstitialReady() {
    const Ref<KESHAdmob> adapter = KESHAdmob::mIns;
    if (adapter && !adapter->isCanAdsFullShow()) adapter->requestFullAds();
    return adapter && adapter->isCanAdsFullShow();
}

bool SecondInterstitialReady() {
    return KESHAppLovin::mIns && KESHAppLovin::mIns->mmmIsIntertitials();
}

enum class Network { None, First, Second };

// Asks the preferred network first and the other only if that one isn't ready, so no load is
// requested from the second choice needlessly. With preferSecond set and only the first network
// ready, the result is First.
Network Choose(bool preferSecond, bool (*firstReady)(), bool (*secondReady)()) {
    if (preferSecond && secondReady()) return Network::Second;
    if (firstReady()) return Network::First;
    return !preferSecond && secondReady() ? Network::Second : Network::None;
}

}  // namespace

void KESHAdsManager::OnCreate() {
    if (!ClaimPersistent(mIns, *this)) return;
    mRemoveAds = Settings::GetInt(ADS_REMOVE_TEXT, 1);
    if (mRemoveAds != 1) isHasBanner = isHasFull = false;
    mmmReadAdsID();
    // The stage stays at Configuring until the reply comes, so no adapter starts with identifiers
    // about to be replaced.
    if (isConnectServer) return GetRequest();
    mIDUpdate = Stage::StartFirstAdapter;
}

// Takes at most one starting step per update and waits for as long as an adapter's instance is
// unset. The countdown runs while the configuration is awaited and once both adapters have
// started, but not in between.
void KESHAdsManager::OnUpdate() {
    switch (mIDUpdate) {
        case Stage::StartFirstAdapter:
            if (!KESHAdmob::mIns) return;
            KESHAdmob::mIns->mmmInit();
            mIDUpdate = Stage::StartSecondAdapter;
            break;
        case Stage::StartSecondAdapter:
            if (!KESHAppLovin::mIns) return;
            KESHAppLovin::mIns->mmmInit();
            mIDUpdate = Stage::Running;
            break;
        default: mTimeAdsFullUpdate -= Time::UnscaledDelta();
    }
}

bool KESHAdsManager::isAdsRewardReady() {
    return FirstRewardReady() || SecondRewardReady();
}

void KESHAdsManager::mmmAdsRewardShow(const Callback<>& success, const Callback<>& error,
                                      const Callback<>& notReady) const {
    switch (Choose(isApplovin, FirstRewardReady, SecondRewardReady)) {
        case Network::First: return KESHAdmob::mIns->showRewardAdsVideo(success, error, notReady);
        case Network::Second: return KESHAppLovin::mIns->mmmShowRewardAds(success, error, notReady);
        case Network::None: return;
    }
}

bool KESHAdsManager::isAdsFullReady() const {
    return InterstitialAllowed() && (FirstInterstitialReady() || SecondInterstitialReady());
}

void KESHAdsManager::mmmAdsFullShow(Callback<> action) {
    if (!InterstitialAllowed()) return action();
    mAc_Full = std::move(action);
    const Callback<> completed(this, &KESHAdsManager::mmmAcFullCompleted);
    switch (Choose(isApplovin, FirstInterstitialReady, SecondInterstitialReady)) {
        case Network::First: return KESHAdmob::mIns->showFullAds(completed);
        case Network::Second: return KESHAppLovin::mIns->mmmIntertitialShow(completed);
        // The member is emptied before the call, so the action may itself ask for another
        // interstitial without its new action being lost.
        case Network::None: return std::exchange(mAc_Full, nullptr)();
    }
}

void KESHAdsManager::mmmAcFullCompleted() {
    // The pause counts from the closing, 120 seconds by default. A request that shows nothing
    // doesn't restart it.
    mTimeAdsFullUpdate = mTimeAdsFullShow;
    std::exchange(mAc_Full, nullptr)();
}

bool KESHAdsManager::InterstitialAllowed() const {
    if (mRemoveAds != 1) return false;
    if (mTimeAdsFullUpdate > 0.0f) Log::Debug("AAAA mTimeAdsFullUpdate {}", mTimeAdsFullUpdate);
    return mTimeAdsFullUpdate <= 0.0f;
}

// The stored 0 makes OnCreate clear the same two flags in later runs. isHasReward keeps its value.
void KESHAdsManager::mmmAdsRemove() {
    isHasFull = isHasBanner = false;
    mRemoveAds = 0;
    Settings::SetInt(ADS_REMOVE_TEXT, 0);
    if (KESHAdmob::mIns) KESHAdmob::mIns->runAdsRemove();
    if (KESHAppLovin::mIns) KESHAppLovin::mIns->mmmRemoveAds();
}

// Text that can't be parsed leaves mAdsID as it was.
void KESHAdsManager::mmmReadAdsID() {
    if (auto stored = Json::TryParse<AdsID>(Settings::GetString(ADS_CONFIG_SAVE)))
        mAdsID = std::move(*stored);
}

void KESHAdsManager::mmmSave() const {
    Settings::SetString(ADS_CONFIG_SAVE, Json::Write(mAdsID));
}

void KESHAdsManager::GetRequest() {
    const std::string query = Http::EncodeFields({{"pid", Device::ApplicationId()}, {"cache", "0"}});
    Http::PostForm(fmt::format("{}/api/v1/users/info?{}", Outside::Config().adsConfigUrl, query), {},
                   {this, &KESHAdsManager::OnConfiguration});
}

void KESHAdsManager::OnConfiguration(const HttpResponse& response) {
    // Set before the outcome is looked at, so the adapters start with the identifiers at hand even
    // if the request fails.
    mIDUpdate = Stage::StartFirstAdapter;
    if (!response.Ok()) return Log::Debug("AAAA{}", response.error);
    try {
        Configure(response.body);
    } catch (const JsonError&) {
        Log::Debug("AAAA Error Here Not Converts");
    }
}

void KESHAdsManager::Configure(std::string_view reply) {
    const JsonValue json = JsonValue::Parse(reply);
    Log::Debug("AAAA Data Get {}", WithoutKeys(json).Write());
    // Cleared so that a member absent from this reply doesn't keep its value from an earlier one.
    mAdsServer = {};
    Json::Read(json, mAdsServer);
    if (!mAdsServer.data) throw JsonError("the reply has no data");

    const AdsData& data = *mAdsServer.data;
    for (const CopiedMember& member : kCopiedMembers) {
        // The check above guarantees that "data" is found. A missing member is accepted, while a
        // null one rejects the reply.
        const JsonValue* sent = json.Find("data")->Find(member.name);
        if (sent && sent->IsNull()) throw JsonError("an identifier is null");
        // An identifier of up to 7 characters, an empty one included, leaves the cached one in
        // use; one of 8 or more replaces it.
        if (IsPresent(data.*member.from)) mAdsID.*member.to = data.*member.from;
    }
    mAdsID.mPercentAdmob = data.daily_percent_admob;
    isApplovin = false;
    // Reached only when no identifier was null, so a rejected reply isn't saved here.
    mmmSave();
}

}  // namespace morvane
