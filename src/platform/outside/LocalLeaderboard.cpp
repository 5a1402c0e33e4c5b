/*
 * Serves leaderboard requests from a JSON table in a file, keyed by user id. Answer routes by
 * method and path: the two posts read the table, change it and write it back whole, while a list
 * request works out its rankings afresh. No table is held between requests, so the file is the
 * only state they share.
 */
#include "platform/outside/LocalLeaderboard.h"

#include <algorithm>
#include <chrono>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

constexpr std::string_view kListPath = "/api/v1/leaderboards/";
constexpr std::size_t kListLength = 100;
constexpr int kBadRequest = 400;
constexpr int kServerError = 500;

struct Entry {
    std::string user_id, username, icon, lc;
    int total_points = 0;
    int ranking = 0;
    JSON_FIELDS(user_id, username, icon, lc, total_points, ranking)
};

struct OwnEntries {
    std::optional<Entry> thisUserRank, lastUserRank;
    JSON_FIELDS(thisUserRank, lastUserRank)
};

struct Lists {
    std::vector<Entry> thisTop, lastTop;
    OwnEntries userRank;
    JSON_FIELDS(thisTop, lastTop, userRank)
};

struct Reply {
    bool success = true;
    // Filled for a list request, and empty in the answer to a post.
    std::optional<Lists> data;
    JSON_FIELDS(success, data)
};

// The days from `first` up to but not including `end`.
struct Period {
    int first;
    int end;
};

// The week or the month that lies so many back from today's.
Period PeriodOf(bool month, int back) {
    using namespace std::chrono;
    const auto number = [](sys_days date) { return static_cast<int>(date.time_since_epoch().count()); };
    // Weekdays are counted from Sunday, so on a Wednesday the week started 3 days ago, and with
    // `back` at 1 it is 10 days ago.
    const sys_days today{days(Clock::LocalNow().DayNumber())};
    if (!month) {
        const sys_days start = today - (weekday(today) - Sunday) - weeks(back);
        return {number(start), number(start + weeks(1))};
    }
    const year_month_day date(today);
    // Months are taken off the first of the month, a day that each month has. One month back from
    // 31 March would otherwise be 31 February, which is no date.
    const year_month_day start = date.year() / date.month() / 1 - months(back);
    return {number(start), number(start + months(1))};
}

// Numbers the entries, best first, cuts the list to length, and gives the entry of `userId`.
std::optional<Entry> Rank(std::vector<Entry>& entries, std::string_view userId) {
    // Equal totals keep the order they came in, which is that of the user ids in the table. They
    // still get different rankings: two leaders with 500 points are 1 and 2.
    std::ranges::stable_sort(entries, std::greater(), &Entry::total_points);
    std::optional<Entry> own;
    for (int ranking = 0; Entry & entry : entries) {
        entry.ranking = ++ranking;
        if (entry.user_id == userId) own = entry;
    }
    // The cut comes after the numbering and after the player's entry is copied, so someone in
    // place 140 still learns that ranking although the list ends at 100.
    entries.resize(std::min(entries.size(), kListLength));
    return own;
}

}  // namespace

HttpResponse LocalLeaderboard::Answer(const HttpRequest& request) {
    // The url must begin with kOrigin, which is cut off by its length and not compared.
    const auto target = Split(std::string_view(request.url).substr(kOrigin.size()), '?');
    const std::string_view path = target.front();
    const Fields query = Http::DecodeFields(target.size() > 1 ? target[1] : "");

    if (request.method == HttpRequest::Method::Post) {
        if (path == "/api/v2/users/info") return TakeIdentity(Http::DecodeFields(request.body));
        if (path == "/api/v1/activities") return TakeScore(query);
    } else if (path.starts_with(kListPath)) {
        return List(path.substr(kListPath.size()), query);
    }
    return {.status = HttpResponse::kNotFound};
}

// `form` is a copy because operator[] adds a missing name to it as empty text. A missing id is
// thus refused like an empty one, and a missing icon clears the stored one.
HttpResponse LocalLeaderboard::TakeIdentity(Fields form) const {
    if (form["id"].empty()) return {.status = kBadRequest};
    Table table = Read();
    // Makes the player if the id is new. A known player keeps the scores, as only the identity is
    // replaced.
    Player& player = table[form["id"]];
    player.username = form["username"];
    player.icon = form["icon"];
    player.lc = form["lc"];
    return Write(table);
}

HttpResponse LocalLeaderboard::TakeScore(Fields query) const {
    const auto points = ParseNumber<int>(query["point"]);
    if (!points || query["user_id"].empty()) return {.status = kBadRequest};
    // Kept as a list request spells it in its path.
    Score posted{Http::Escape(query["leaderboard_id"]), Clock::LocalNow().DayNumber(), *points};

    Table table = Read();
    std::vector<Score>& scores = table[query["user_id"]].scores;
    // The first day of last month lies at least 28 days back, and the start of last week at most
    // 13, so what is dropped before it can appear in none of the four periods that List covers.
    const int oldestListed = PeriodOf(true, 1).first;
    // Folds the day's earlier score for this board into the posted one and removes it, which
    // leaves one score a day for each board. With 300 stored and 250 posted, 300 is pushed back.
    std::erase_if(scores, [&](const Score& score) {
        const bool sameDay = score.day == posted.day && score.board == posted.board;
        if (sameDay) posted.points = std::max(posted.points, score.points);
        return sameDay || score.day < oldestListed;
    });
    scores.push_back(posted);
    return Write(table);
}

HttpResponse LocalLeaderboard::List(std::string_view board, Fields query) const {
    const Table table = Read();
    const auto entriesOf = [&](Period period) {
        std::vector<Entry> entries;
        for (const auto& [id, player] : table) {
            // Without "lc" in the query everyone is listed; with it, only players whose `lc` is
            // the same, even if it is empty.
            if (query.contains("lc") && player.lc != query["lc"]) continue;
            std::optional<int> best;
            for (const Score& score : player.scores) {
                const bool counts =
                    score.board == board && score.day >= period.first && score.day < period.end;
                // An empty optional compares less than any number, so the first score that counts
                // is taken even if it is 0 or negative.
                if (counts && score.points > best) best = score.points;
            }
            if (best) entries.push_back({id, player.username, player.icon, player.lc, *best});
        }
        return entries;
    };

    // Any other type, or none, asks for weeks.
    const bool month = query["type"] == "month";
    Lists lists{entriesOf(PeriodOf(month, 0)), entriesOf(PeriodOf(month, 1))};
    // Rank also sorts and cuts the lists in place, so it is needed even when the query names no
    // user. An empty user_id finds no entry, since neither post accepts one.
    lists.userRank = {Rank(lists.thisTop, query["user_id"]), Rank(lists.lastTop, query["user_id"])};
    return {.status = HttpResponse::kOk, .body = Json::Write(Reply{.data = std::move(lists)})};
}

LocalLeaderboard::Table LocalLeaderboard::Read() const {
    const auto text = ReadWholeFile(file_);
    if (!text) return {};
    if (auto table = Json::TryParse<Table>(*text)) return std::move(*table);

    // The damaged file is moved out of the way before an empty table stands in for it, or the next
    // post would write over it.
    const std::filesystem::path aside = file_.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file_, aside, ignored);
    Log::Error("The leaderboard's table can't be read; it is kept as {}", aside.string());
    return {};
}

HttpResponse LocalLeaderboard::Write(const Table& table) const {
    if (!WriteWholeFile(file_, Json::Write(table))) return {.status = kServerError};
    return {.status = HttpResponse::kOk, .body = Json::Write(Reply())};
}

}  // namespace morvane
