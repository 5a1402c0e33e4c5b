/*
 * Builds the services of a run and makes them reachable through Outside. The two sides meet in
 * `current`, which the constructor sets and the destructor clears; each accessor of Outside goes
 * through Services, which throws while it is null.
 */
#include "platform/outside/Outside.h"

#include <stdexcept>

#include "platform/outside/LocalLeaderboard.h"
#include "platform/outside/PlacardNetworks.h"

namespace morvane {
namespace {

OutsideServices* current = nullptr;

std::unique_ptr<TimeService> ChooseTime(const ServiceConfig& config) {
    if (config.timeUrl.empty()) return std::make_unique<DeviceTime>();
    return std::make_unique<InternetTime>(config.timeUrl);
}

std::unique_ptr<CloudDatabase> ChooseCloud(const ServiceConfig& config, const std::filesystem::path& dataDir,
                                           PendingCalls& answers) {
    if (config.cloudUrl.empty()) return std::make_unique<FolderCloud>(dataDir / "cloud", answers);
    return std::make_unique<HttpCloud>(config.cloudUrl, answers);
}

}  // namespace

// Members are built in the order of their declaration: `config` and `answers` come before the
// services that use them, and are destroyed after them. `settings` has been moved from by then, so
// the rest reads `config`.
OutsideServices::OutsideServices(ServiceConfig settings, const std::filesystem::path& dataDir)
    : config(std::move(settings)),
      time(ChooseTime(config)),
      cloud(ChooseCloud(config, dataDir, answers)),
      games(std::make_unique<LocalGamesPlatform>(config.playerId, dataDir / "player-id", answers)),
      analytics(std::make_unique<LoggedAnalytics>(answers)),
      notifications(std::make_unique<LoggedNotifications>()),
      store(std::make_unique<InstantStoreReview>(config.storeUrl, answers)),
      directAdverts(MakeDirectPlacards(answers)),
      mediatedAdverts(MakeMediatedPlacards(answers)) {
    current = this;
}

OutsideServices::~OutsideServices() {
    // If a second object was built meanwhile, it is the current one, and the end of the first must
    // not unset it.
    if (current == this) current = nullptr;
}

// The view may point into the settings, so it must not outlive the OutsideServices.
std::string_view Outside::LeaderboardUrl() {
    return Config().leaderboardUrl.empty() ? LocalLeaderboard::kOrigin : Config().leaderboardUrl;
}

OutsideServices& Outside::Services() {
    if (!current) throw std::logic_error("Outside is used with no OutsideServices");
    return *current;
}

}  // namespace morvane
