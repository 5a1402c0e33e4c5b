#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace morvane {

// The content of services.json. An empty entry chooses the service's embedded default. Addresses that
// paths are added to have no trailing slash.
struct ServiceConfig {
    std::string timeUrl;
    std::string leaderboardUrl;
    std::string leaderboardId;
    std::string cloudUrl;
    std::string playerId;
    std::string adsConfigUrl;
    std::string pictureUrl;
    std::string storeUrl;

    // Each throws std::runtime_error with one line that says what is wrong, and where.
    static ServiceConfig Parse(std::string_view json);
    static ServiceConfig Load(const std::filesystem::path& file);
    // The data folder's services.json, or the defaults if it has none.
    static ServiceConfig OfDataFolder(const std::filesystem::path& dataDir);
};

}  // namespace morvane
