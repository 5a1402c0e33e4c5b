/*
 * Sends analytics events, three of them with running totals kept in the settings, and checks at
 * creation whether the service can work.
 */
#include "services/KESHFireBase.h"

#include "core/Constants.h"
#include "platform/base/Log.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Persistent.h"
#include "platform/storage/Settings.h"

namespace morvane {
namespace {

constexpr std::string_view kEventName = "KESH";

void Count(std::string_view parameter, std::string_view key) {
    // Stays at the largest int instead of overflowing. The total is stored before it is sent, so
    // the next call goes on from it whatever becomes of the event.
    const int count = SaturatingAdd(Settings::GetInt(key), 1);
    Settings::SetInt(key, count);
    Outside::Analytics().LogEvent(kEventName, parameter, count);
}

}  // namespace

void KESHFireBase::runAdsRewards() {
    Count("CountRewardAds", "countAdsReward");
}
void KESHFireBase::runAdsIntertitials() {
    Count("countAdsInter", "countAdsInter");
}
void KESHFireBase::runLevelPass(int /*level*/) {
    Count("countmLv", "countmLv");
}

void KESHFireBase::runKESHRateStar(int stars) {
    Outside::Analytics().LogEvent(kEventName, "countReviewStar", std::to_string(stars));
}

void KESHFireBase::OnCreate() {
    // A second instance fails the claim and so doesn't ask for the check again.
    if (ClaimPersistent(mIns, *this))
        Outside::Analytics().CheckDependencies({this, &KESHFireBase::OnChecked});
}

void KESHFireBase::OnChecked(const std::string& problem) {
    // An empty text means no problem; otherwise app stays null.
    if (!problem.empty()) return Log::Error("analytics is not available: {}", problem);
    app = &Outside::Analytics();
}

}  // namespace morvane
