#pragma once

#include <string>

#include "platform/storage/JsonFields.h"

namespace morvane {

// Who the player is to the leaderboard service.
struct KESHPlayerData {
    std::string id;
    std::string username;
    std::string display_name;
    std::string lc;    // The region's two letters, in lower case.
    std::string icon;  // The avatar's index.
    std::string pid;   // The application's identifier.
    JSON_FIELDS(id, username, display_name, lc, icon, pid)

    // The stored identity. What it lacks is made up, and a wholly new one is stored.
    static KESHPlayerData LoadOrMake();
    void Save() const;

    void Rename(const std::string& name) { username = display_name = name; }
};

}  // namespace morvane
