#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/HttpMessage.h"
#include "platform/storage/JsonFields.h"

namespace morvane {

// Answers the leaderboard service's three requests from one file: it takes identities and scores, and
// ranks those who have really posted one. Weeks begin on Sunday, by the device's calendar.
class LocalLeaderboard final : public EmbeddedService {
public:
    static constexpr std::string_view kOrigin = "embedded://leaderboard";

    explicit LocalLeaderboard(std::filesystem::path file) : file_(std::move(file)) {}

    HttpResponse Answer(const HttpRequest& request) override;

private:
    using Fields = std::map<std::string, std::string>;

    // A player's best of one day.
    struct Score {
        std::string board;
        int day = 0;  // Since 1970.
        int points = 0;
        JSON_FIELDS(board, day, points)
    };
    struct Player {
        std::string username, icon, lc;
        std::vector<Score> scores;
        JSON_FIELDS(username, icon, lc, scores)
    };
    using Table = std::map<std::string, Player>;

    HttpResponse TakeIdentity(Fields form) const;
    HttpResponse TakeScore(Fields query) const;
    HttpResponse List(std::string_view board, Fields query) const;
    Table Read() const;
    HttpResponse Write(const Table& table) const;

    std::filesystem::path file_;
};

}  // namespace morvane
