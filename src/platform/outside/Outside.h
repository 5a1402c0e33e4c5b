#pragma once

#include <filesystem>
#include <memory>

#include "platform/base/PendingCalls.h"
#include "platform/outside/AdvertNetworks.h"
#include "platform/outside/Analytics.h"
#include "platform/outside/CloudDatabase.h"
#include "platform/outside/GamesPlatform.h"
#include "platform/outside/Notifications.h"
#include "platform/outside/ServiceConfig.h"
#include "platform/outside/StoreReview.h"
#include "platform/outside/TimeService.h"

namespace morvane {

// The outside services of one run: the real one where the settings give an address, else the embedded one.
// Outside reaches them while this lives. A test may put a service of its own in any field.
class OutsideServices {
public:
    OutsideServices(ServiceConfig settings, const std::filesystem::path& dataDir);
    ~OutsideServices();
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

    // Hands over the embedded services' answers.
    void Poll() { answers.Run("Outside service"); }

    const ServiceConfig config;
    PendingCalls answers;
    std::unique_ptr<TimeService> time;
    std::unique_ptr<CloudDatabase> cloud;
    std::unique_ptr<GamesPlatform> games;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<StoreReview> store;
    std::unique_ptr<DirectNetwork> directAdverts;
    std::unique_ptr<MediatedNetwork> mediatedAdverts;
};

class Outside {
public:
    Outside() = delete;

    // Throws std::logic_error if there are none.
    static OutsideServices& Services();

    static const ServiceConfig& Config() { return Services().config; }
    // The origin that the leaderboard's requests go to.
    static std::string_view LeaderboardUrl();
    static TimeService& Time() { return *Services().time; }
    static CloudDatabase& Cloud() { return *Services().cloud; }
    static GamesPlatform& Games() { return *Services().games; }
    static morvane::Analytics& Analytics() { return *Services().analytics; }
    static morvane::Notifications& Notifications() { return *Services().notifications; }
    static StoreReview& Store() { return *Services().store; }
    static DirectNetwork& DirectAdverts() { return *Services().directAdverts; }
    static MediatedNetwork& MediatedAdverts() { return *Services().mediatedAdverts; }
};

}  // namespace morvane
