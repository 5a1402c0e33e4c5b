/*
 * Runs the online leaderboard against a small local server that records every request. Launch
 * starts the service, points the configuration at it and relaunches with a known identity and
 * score; the client then posts both, fetches its lists and goes idle, which AwaitLists waits for.
 * The tests check the requests on one side and the rows, rewards and stored settings on the other.
 * Lists are fetched only after the score has been accepted, and several tests depend on that
 * order.
 */
#include <atomic>

#include "online/KESHServerVandrel.h"
#include "online/leaderboard/LbScene.h"
#include "online/leaderboard/LbSceneItems.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Image.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"

namespace morvane {
namespace {

using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;
using testing::ElementsAre;
using testing::HasSubstr;

// The game starts on Monday 4 January 2027.
class Leaderboard : public OnlineTest {
protected:
    // The & in the id and the &, space and = in the username would break a form body or a query if
    // they were sent unescaped.
    static constexpr std::string_view kIdentity =
        R"({"id":"me&1","username":"A&B =","display_name":"Ann","lc":"vn","icon":"3","pid":"app"})";

    // Launches with a best total of 700, against a service that gives lists as told and accepts the rest.
    void Launch(std::function<Reply()> list) {
        // A GET gets the test's list. Everything else is accepted, except that scores are answered
        // with 503 while refusesScores is set. A second Launch in the same test replaces the
        // service and its recorded requests.
        service.emplace([this, list](const Request& request) {
            if (request.method == "GET") return list();
            return Reply{.status = refusesScores && request.target.starts_with("/api/v1/act") ? 503 : 200};
        });
        // Comes after the service has started, because its address is known only then.
        Configure(fmt::format(R"({{"leaderboard_url":"{}","leaderboard_id":"board"}})", service->Url()));
        game.Relaunch(0.0, [] {
            Settings::SetString("uuid", kIdentity);
            Constants::SetTotalHighScore(700);
        });
        game.Until("Menu");
    }

    void LaunchWith(const LBResponseBody& lists) {
        // The body is written once and kept in the lambda, so lists needn't outlive this call.
        Launch([body = Json::Write(LBResponse{.data = lists})] { return Reply{.body = body}; });
        AwaitLists();
        Client().mmmHighscoreShow();
        game.Wait(2.0f);
    }

    void AwaitLists() {
        game.WaitUntil([] { return Client().mIDUpdate == KESHServerVandrel::kIdle; }, "the lists", 60.0f);
    }

    static std::vector<KESHPlayerResponse> Strangers(int count) {
        std::vector<KESHPlayerResponse> entries;
        // Ranks run from 1, and the shared id never matches the player's, so the player is absent
        // unless a test changes an entry.
        for (int rank = 1; rank <= count; ++rank)
            entries.push_back({.user_id = "other", .username = "Other", .ranking = rank});
        return entries;
    }

    std::vector<std::string> Requests() const {
        std::vector<std::string> lines;
        for (const Request& request : service->Requests())
            lines.push_back(fmt::format("{} {} {}", request.method, request.target, request.body));
        // The body comes last, so the line of a GET, which has none, ends in a space.
        return lines;
    }

    static KESHServerVandrel& Client() { return *KESHServerVandrel::mIns; }
    static LbSceneItems& Row(int index) { return *LbScene::mIns->arrLbsi.at(index); }

    // Changed by the test while the handler reads it, hence atomic. It is declared before the
    // service and so destroyed after it.
    std::atomic<bool> refusesScores = false;
    std::optional<LoopbackServer> service;
};

TEST_F(Leaderboard, PostsTheIdentityAndTheScoreAndThenFetchesThreeLists) {
    Launch([] { return Reply{.body = "{}"}; });
    AwaitLists();
    // The same 700 that the launch has already posted: it must not lead to a second post, so five
    // requests are all there are after ten more seconds.
    Client().runRequestHighscore(700);
    game.Wait(10.0f);

    const std::string list = "GET /api/v1/leaderboards/board?pid=games.morvane.shooter";
    EXPECT_THAT(
        Requests(),
        ElementsAre(
            "POST /api/v2/users/info "
            "id=me%261&username=A%26B%20%3D&display_name=Ann&lc=vn&icon=3&pid=app&update=1",
            "POST "
            "/api/v1/"
            "activities?action=victory&point=700&leaderboard_id=board&pid=app&user_id=me%261&type=score ",
            list + "&user_id=me%261 ", list + "&type=month&user_id=me%261 ",
            list + "&type=month&lc=vn&user_id=me%261 "));
}

TEST_F(Leaderboard, AsksAgainAfterEveryKindOfBadReply) {
    // A server error, text that isn't JSON, a null, a list of the wrong type, a rank too big for
    // an integer, very deep nesting, and a valid object followed by 5 MiB of spaces.
    const std::vector<Reply> bad{{.status = 500, .body = "{}"},
                                 {.body = "<html>"},
                                 {.body = "null"},
                                 {.body = R"({"data":{"thisTop":7}})"},
                                 {.body = R"({"data":{"thisTop":[{"ranking":1e99}]}})"},
                                 {.body = std::string(100000, '[')},
                                 {.body = "{}" + std::string(5 << 20, ' ')}};
    // The counter is shared, so copies of the function go on counting together; after the last bad
    // reply an empty object ends the retries.
    Launch([&bad, next = std::make_shared<std::size_t>()] {
        return *next < bad.size() ? bad[(*next)++] : Reply{.body = "{}"};
    });
    AwaitLists();
    // Counts only the first list, the one without a type: seven bad replies and one good one make
    // eight requests.
    EXPECT_EQ(std::ranges::count_if(
                  Requests(), [](const auto& line) { return line.ends_with("shooter&user_id=me%261 "); }),
              bad.size() + 1);
}

TEST_F(Leaderboard, FramesGoOnWhileTheServiceIsSlow) {
    Launch([] { return Reply{.body = "{}", .delay = std::chrono::seconds(60)}; });
    // The third request is the first list, after the identity and the score; its reply is held
    // back for a minute.
    game.WaitUntil([this] { return Requests().size() == 3; }, "the list request");
    Client().mmmHighscoreShow();
    game.Wait(0.2f);
    EXPECT_TRUE(Driver::Shows("Fetching"));
}

TEST_F(Leaderboard, ARegionChangeKeepsAScoreThatIsStillToBePosted) {
    refusesScores = true;
    Launch([] { return Reply{.body = "{}"}; });
    Client().mmmHighscoreShow();
    game.TapWhenReady("btnFlag");
    game.TapWhenReady("flag_ar");
    game.Wait(7.0f);
    // While the score is refused no list may be asked for, since the score would otherwise be
    // missing from it.
    EXPECT_THAT(Requests(), testing::Not(testing::Contains(HasSubstr("GET"))));

    refusesScores = false;
    AwaitLists();
    EXPECT_TRUE(Client().mLBResponse[kWeekTab]);
    EXPECT_THAT(Requests().back(), HasSubstr("&lc=ar&"));

    // This time no score is waiting, so the change of region costs exactly two requests.
    const std::size_t before = Requests().size();
    game.TapWhenReady("btnFlag");
    game.TapWhenReady("flag_df");
    game.Wait(10.0f);
    EXPECT_EQ(Requests().size(), before + 2);
    EXPECT_THAT(Requests().back(), HasSubstr("&lc=us&"));
}

TEST_F(Leaderboard, ShowsOthersEntriesAsPlainTextAndGivesAnAbsentPlayerNoRank) {
    auto entries = Strangers(7);
    // A name with markup and far too long, an icon number out of range and a region that looks
    // like a path: all must be shown as harmless plain values.
    entries[1].username = "<color=red>x</color>" + std::string(5000, 'y');
    entries[1].icon = "99";
    entries[1].lc = "../../etc";
    // Capitals, to check that the region is matched to its flag whatever the case.
    entries[0].lc = "VN";
    LaunchWith({.thisTop = entries});

    // The match is exact: the 20 characters of the markup are shown as typed, and the 5000 letters
    // after them are cut off.
    EXPECT_THAT(Driver::Texts(), testing::Contains("<color=red>x</color>"));
    EXPECT_TRUE(Driver::Shows("Top:  100"));
    EXPECT_EQ(Row(3).mTextRank->GetText(), "4");
    // Seven entries fill rows 0 to 6, so row 7 must be hidden.
    EXPECT_TRUE(Row(6).Object().Active());
    EXPECT_FALSE(Row(7).Object().Active());
    // A region without a flag of its own shows the last one.
    const Picture unknown = LbScene::mIns->getFlagCountry(Picture::FlagRegions().back());
    EXPECT_TRUE(unknown);
    EXPECT_EQ(Row(1).mImgFlag->picture, unknown);
    EXPECT_EQ(Row(0).mImgFlag->picture, LbScene::mIns->getFlagCountry("vn"));
    EXPECT_NE(Row(0).mImgFlag->picture, unknown);
}

TEST_F(Leaderboard, AnEditShowsInTheListAndIsSavedAtOnce) {
    auto entries = Strangers(3);
    entries[1].user_id = "me&1";
    LaunchWith({.thisTop = entries});
    EXPECT_TRUE(Driver::Shows("Rank: 2"));

    game.Tap("btnAvatar");
    game.TapWhenReady("avatar5");
    game.TapWhenReady("mInputName");
    // The typed 7 is added to the end of the name that is already there.
    game.Type("7");
    game.Tap("tab0");
    EXPECT_EQ(Row(1).mTextName->GetText(), "A&B =7");
    // Nothing but the edit itself has saved the name and the avatar, so both must survive the
    // relaunch.
    game.Relaunch();
    game.Until("Menu");
    EXPECT_EQ(Client().mPlayerData.display_name, "A&B =7");
    EXPECT_EQ(Client().PlayerAvatar().Name(), "avatars/avatar_5");
}

TEST_F(Leaderboard, SettlesSilentlyForAnUnrankedPlayerAndPaysTheLastEntryFarDown) {
    Settings::SetString("sdt0", "2026/12/27");
    // With no entries for this week, the last week's list is shown and the settled date stays
    // where it was.
    LaunchWith({.lastTop = Strangers(2)});
    EXPECT_TRUE(Row(1).Object().Active()) << "an empty week shows the last one";
    EXPECT_EQ(Settings::GetString("sdt0"), "2026/12/27");

    // One entry of this week is enough for the date to move on; the player had no rank, so no gift
    // appears.
    LaunchWith({.thisTop = Strangers(1), .lastTop = Strangers(2)});
    EXPECT_EQ(Settings::GetString("sdt0"), "2027/01/03");
    EXPECT_FALSE(Driver::IsActive("mGO_Gift"));

    // Sets the date back so that the week is due again. Rank 40 then gets the last reward in the
    // table.
    Settings::SetString("sdt0", "2026/12/27");
    LaunchWith({.userRank = {.lastUserRank = KESHPlayerResponse{.ranking = 40}}});
    const int crystals = Constants::GetCrystal();
    game.Tap("btnClaim");
    EXPECT_EQ(Constants::GetCrystal(), crystals + Client().arrRewardValue[kWeekTab].arrRankRewards.back());
}

TEST_F(Leaderboard, ReplacesADamagedIdentityAndDate) {
    game.Relaunch(0.0, [] {
        Settings::SetString("uuid", "{broken");
        Settings::SetString("sdt1", "soon");
    });
    game.Until("Menu");
    // The whole stored text must match: a fresh random id, a numbered player name and the default
    // region and icon.
    EXPECT_THAT(Settings::GetString("uuid"),
                testing::MatchesRegex(
                    R"(\{"id":"[-0-9a-f]{36}","username":"Player[0-9]+",.*"lc":"us","icon":"0",.*)"));
    EXPECT_EQ(Settings::GetString("sdt1"), "2027/01/01");
}

TEST_F(Leaderboard, CountsDownToTheEndOfTheWeekAndOfALeapMonth) {
    // 23:00 on 27 February plus the offset of one hour is midnight on Wednesday the 28th. Four
    // days remain until Sunday begins, and two until 1 March, as 2024 has a 29 February.
    Clock::Start(Clock::Simulation{CivilTime{2024, 2, 27, 23, 0, 0}.Milliseconds(), std::chrono::hours(1)});
    RewardPeriods periods;
    periods.Load(false);
    EXPECT_EQ(periods.SecondsLeft(kWeekTab), 4 * 86400);
    EXPECT_EQ(periods.SecondsLeft(kRegionTab), 2 * 86400);
}

TEST_F(Leaderboard, TheDebugScreenOpensItUnderAnotherIdentity) {
    game.Until("Menu");
    Scenes::Load("LeaderboardDebug");
    game.TapWhenReady("mTextName");
    game.Type("Tester");
    game.Tap("btnIdentity");
    game.Tap("btnLeaderboard");
    game.Until("SceneLBNgang");
    EXPECT_TRUE(Driver::Shows("Tester"));
    // The debug identity is used for the session but must not replace the stored one.
    EXPECT_THAT(Settings::GetString("uuid"), testing::Not(HasSubstr("Tester")));
}

TEST_F(Leaderboard, TheDebugScreensFrameRateShowsWhileItsSwitchIsLitAndItsBarDrainsWithTheSpaceKey) {
    game.Until("Menu");
    Scenes::Load("LeaderboardDebug");
    game.TapWhenReady("btnFrameRate");
    game.Wait(1.0f);
    EXPECT_EQ(TextOf("fpsCounter"), "60.00");
    EXPECT_TRUE(Driver::Shows("ms (60 fps)"));
    game.Tap("btnFrameRate");
    EXPECT_FALSE(Driver::IsActive("fpsCounter"));
    EXPECT_FALSE(Driver::Shows("fps)"));

    const SceneObject& bar = Driver::Object("healthBar");
    const float full = bar.Scale().x;
    for (int press = 0; press < 2; ++press) {
        // Each press gets a frame of its own, so that both are counted; together they leave 0.38
        // of the bar's full width.
        Input::FeedKey(Key::Space);
        game.Frame();
    }
    EXPECT_FLOAT_EQ(bar.Scale().x, full * 0.38f);
}

}  // namespace
}  // namespace morvane
