/*
 * Checks the embedded leaderboard through the same HTTP requests a game client sends, with a
 * simulated clock and a table kept in the data folder. Post registers a player and adds a score,
 * Lists fetches the standings, and Lines flattens entries to text so that one matcher covers rank,
 * name and points. Moving the clock between posts decides which week and month a score belongs to.
 */
#include "platform/outside/LocalLeaderboard.h"

#include <gmock/gmock.h>

#include "online/leaderboard/LBResponse.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

using testing::ElementsAre;

constexpr double kWeek = 7 * 86400;

class EmbeddedLeaderboard : public EngineTest {
protected:
    static HttpResponse Send(HttpRequest::Method method, std::string_view target, std::string body = "") {
        return Http::SendBlocking({.method = method,
                                   .url = fmt::format("{}/api/{}", LocalLeaderboard::kOrigin, target),
                                   .body = std::move(body)});
    }

    static void Post(std::string_view user, std::string_view region, int points) {
        // The user is registered with a region before any points are sent, as the region filter
        // depends on it. The id doubles as the username, so the lines built later show who scored.
        Send(HttpRequest::Method::Post, "v2/users/info",
             fmt::format("id={0}&username={0}&lc={1}", user, region));
        EXPECT_TRUE(Send(HttpRequest::Method::Post,
                         fmt::format("v1/activities?point={}&leaderboard_id=b&user_id={}", points, user))
                        .Ok());
    }

    static LBResponseBody Lists(std::string_view query) {
        return Json::Parse<LBResponse>(
                   Send(HttpRequest::Method::Get, fmt::format("v1/leaderboards/b?{}", query)).body)
            .data;
    }

    static std::vector<std::string> Lines(const std::vector<KESHPlayerResponse>& entries) {
        std::vector<std::string> lines;
        for (const auto& entry : entries)
            lines.push_back(fmt::format("{} {} {}", entry.ranking, entry.username, entry.total_points));
        return lines;
    }
};

TEST_F(EmbeddedLeaderboard, RanksEachPlayersBestByPeriodAndRegion) {
    Clock::Start(Clock::Simulation{CivilTime{2027, 3, 6, 23, 0, 0}.Milliseconds()});  // A Saturday.
    Post("ann", "vn", 900);
    Post("ann", "vn", 100);
    Post("bob", "us", 950);
    // One hour takes Saturday 23:00 to Sunday 00:00, which starts a new week but stays in March.
    // The 300 therefore counts for this week, and the earlier scores for last week.
    Clock::Advance(3600);
    Post("ann", "vn", 300);

    const LBResponseBody week = Lists("user_id=ann");
    EXPECT_THAT(Lines(week.thisTop), ElementsAre("1 ann 300"));
    EXPECT_THAT(Lines(week.lastTop), ElementsAre("1 bob 950", "2 ann 900"));
    EXPECT_EQ(week.userRank.lastUserRank.value().ranking, 2);
    // The month spans both weeks and keeps ann's best, 900, not the sum of her scores; bob drops
    // out because his region is us.
    EXPECT_THAT(Lines(Lists("type=month&lc=vn").thisTop), ElementsAre("1 ann 900"));

    // Four weeks on it is 4 April. The week before has no scores, so ann has no last rank, while
    // last month is March with its bests intact.
    Clock::Advance(4 * kWeek);
    EXPECT_FALSE(Lists("user_id=ann").userRank.lastUserRank);
    EXPECT_THAT(Lines(Lists("type=month").lastTop), ElementsAre("1 bob 950", "2 ann 900"));
}

TEST_F(EmbeddedLeaderboard, SetsADamagedTableAside) {
    WriteWholeFile(dataFolder.Path() / "leaderboard.json", "{oops");
    Post("ann", "vn", 5);
    EXPECT_THAT(Lines(Lists("").thisTop), ElementsAre("1 ann 5"));
    // The unreadable content is kept under another name, so starting a fresh table does not
    // destroy it.
    EXPECT_EQ(ReadWholeFile(dataFolder.Path() / "leaderboard.json.damaged"), "{oops");
}

}  // namespace
}  // namespace morvane
