#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

// One entry of a leaderboard list.
struct KESHPlayerResponse {
    std::string user_id;
    std::string username;
    std::string icon;
    std::string lc;
    std::string total_points;
    int ranking = 20;  // From 1.
    JSON_FIELDS(user_id, username, icon, lc, total_points, ranking)
};

// The player's own entries, in the periods in which there is one.
struct LBResponseBodyPart {
    std::optional<KESHPlayerResponse> thisUserRank;
    std::optional<KESHPlayerResponse> lastUserRank;
    JSON_FIELDS(thisUserRank, lastUserRank)
};

// The lists of the current and the previous period, best first.
struct LBResponseBody {
    std::vector<KESHPlayerResponse> thisTop;
    std::vector<KESHPlayerResponse> lastTop;
    LBResponseBodyPart userRank;
    JSON_FIELDS(thisTop, lastTop, userRank)
};

// The leaderboard service's reply to a list request.
struct LBResponse {
    bool success = true;
    int code = 0;
    std::string locale = "en";
    std::string message = "OK";
    LBResponseBody data;
    JSON_FIELDS(success, code, locale, message, data)
};

}  // namespace morvane
