/*
 * Plays whole online matches against replayed opponents and checks the clock, the places, the
 * payout and the sounds. Prepare ships identical plays, sets the gold and seats the rivals; Start
 * goes on into battle and waits for the match to begin. Tests then move the clock, add score or
 * shoot the craft down, and look at the result panel. The match's player list is reordered by
 * standing, so the fixture holds its own references to the rivals in seat order.
 */
#include "core/tables/LoadJson.h"
#include "craft/MyPlaneController.h"
#include "enemies/waves/WaveControl.h"
#include "platform/widgets/Image.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"

namespace morvane {
namespace {

class MatchInBattle : public OnlineTest {
protected:
    static constexpr int kGold = 5000;
    static constexpr int kBet = 1000;

    // Every opponent gets the same play: ten points a second, for so many seconds.
    void Start(int players, int seconds) {
        Prepare(players, seconds);
        Match().EnterBattle();
        AwaitMatchStart();
    }

    // Stops short of entering the battle, so a test can still change the match, such as its map
    // type. It can run several times in one test, but it appends to rivals, which must then be
    // cleared in between.
    void Prepare(int players, int seconds) {
        DataPlayModel play;
        for (int second = 1; second <= seconds; ++second) play.listScore.push_back(10 * second);
        // The text form is derived from the list, so both describe the same scores.
        play.socres = play.todatapost();
        ShipPlays({play, play, play});

        game.Until("Menu");
        Constants::SetCoin(kGold);
        Match().initNewMatch(players, kBet);
        Match().MapdatavsUser();
        for (int seat = 1; seat < players; ++seat) {
            PlayerModel& rival = *Match().listplayers[seat];
            // The id contains a space, which lets the picture test see that it is escaped in the
            // request.
            rival.userid = fmt::format("rival {}", seat);
            rival.typeuser = PlayerModel::kListedOpponent;
            rivals.emplace_back(rival);
        }
    }

    void ShootDown() {
        // Emptying the energy is not yet the fall; the wait lasts until the match itself has
        // marked the player as dead.
        MyPlaneController::instance->energy = 0.0f;
        game.WaitUntil([] { return Match().me->isDie; }, "the fall");
    }

    static bool Ended() { return Driver::IsActive("onlineResult"); }

    // What was heard of the craft's fall and the match's end, in order.
    std::vector<std::string> HeardOfTheEnd() {
        // Taking the sounds also empties the record, so a later call hears just what came after
        // this one.
        std::vector<std::string> heard = game.TakeSounds();
        constexpr std::array<std::string_view, 4> kOfTheEnd{"player_death", "lose", "win", "coin"};
        std::erase_if(heard, [&](const std::string& sound) {
            return std::ranges::find(kOfTheEnd, sound) == kOfTheEnd.end();
        });
        return heard;
    }

    // Seat 1 is at index 0 here. Unlike positions in listplayers, these do not shift when the
    // standings change.
    std::vector<Ref<PlayerModel>> rivals;
};

TEST_F(MatchInBattle, EachOpponentReplaysItsOwnCopyByTheWallClock) {
    Start(10, 20);
    EXPECT_EQ(TextOf("tTime"), "4:00");
    const double began = Clock::SinceStart();
    game.TapWhenReady("btpause");
    // Tapping takes time of its own, so the advance is computed to land 5.4 seconds after began,
    // whatever the tap used up.
    Clock::Advance(began + 5.4 - Clock::SinceStart());
    game.Frame();

    // Five whole seconds have passed, worth 10 points each. The clock shows 240 - 5.4 = 234.6
    // seconds, cut to 3:54, and the player's own record has five zeros.
    for (const auto& rival : rivals) EXPECT_EQ(rival->score, 50);
    EXPECT_EQ(TextOf("tTime"), "3:54");
    EXPECT_EQ(Match().dataplay.todatapost(), "0,0,0,0,0");

    // This makes 20.4 seconds, still within the last of the 20 recorded scores, so nobody is out
    // yet. One second more runs past the end of all nine plays.
    Clock::Advance(15.0);
    game.Frame();
    EXPECT_EQ(PlayonlineControl::Instance->countPlayerDie, 0);
    game.Wait(1.0f);
    EXPECT_EQ(PlayonlineControl::Instance->countPlayerDie, 9);
    EXPECT_FALSE(Ended()) << "the last one in has yet to take the lead";
}

TEST_F(MatchInBattle, APlayerWhoFallsWhileLeadingLosesOnlyWhenPassed) {
    Start(2, 240);
    // 95 lies between two steps of the rival's score: it still leads at 90 and is passed at 100.
    Constants::AddScore(95);
    ShootDown();
    // The dark panel and a pause with its resume come on top of the fall. None of them may end the
    // match early, lift the paused state or offer a rescue.
    PlayonlineControl::Instance->showPanelDark();
    game.TapWhenReady("btpause");
    game.TapWhenReady("resume");
    game.WaitUntil([this] { return rivals[0]->score == 90; }, "the rival");
    EXPECT_FALSE(Ended());
    EXPECT_TRUE(Constants::isGamePaused);
    EXPECT_FALSE(Driver::IsActive("saveMePanel"));

    // Slightly more than a second, enough for the rival's next ten points to arrive.
    game.Wait(1.1f);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Constants::GetCoin(), kGold - kBet);
}

TEST_F(MatchInBattle, ALongAbsenceEndsTheMatchAndSettlesItOnce) {
    Start(2, 300);
    // By the end of the 240 seconds the rival has 2400, so 2500 wins narrowly, although its play
    // runs on to 300.
    Constants::AddScore(2500);
    const int wins = Constants::GetWinCount();
    game.Background(3600.0f);
    game.Wait(3.0f);

    EXPECT_EQ(TextOf("tTime"), "0:00");
    // An hour away is far longer than the match, yet the gain is one bet and the count rises by
    // one: 5000 becomes 6000, not more.
    EXPECT_EQ(Constants::GetCoin(), kGold + kBet);
    EXPECT_EQ(Constants::GetWinCount(), wins + 1);
    game.TapWhenReady("btnMenu");
    game.Until("Menu");
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(MatchInBattle, APlacePaidLessThanItsBetIsToldAsTheLossThatItIsBooked) {
    Start(3, 300);
    // With no scores left to replay, this rival drops out at 0 and is sure to come last. The other
    // reaches 2400, which puts the player's 1500 second.
    rivals[1]->dataplay.listScore.clear();
    game.Wait(1.1f);
    Constants::AddScore(1500);
    const int losses = Constants::GetLoseCount();
    game.Background(3600.0f);
    game.Wait(3.0f);

    ASSERT_TRUE(Ended());
    EXPECT_EQ(Match().listplayers.at(1).get(), Match().me.Get());
    // 900 comes back for a bet of 1000, so the place is booked and announced as a defeat despite
    // the payment.
    EXPECT_EQ(Match().me->goldRe, 900) << "the second of three is paid less than its bet";
    EXPECT_EQ(Constants::GetLoseCount(), losses + 1);
    EXPECT_TRUE(Driver::Shows("DEFEAT"));
    EXPECT_FALSE(Driver::Shows("YOU WIN!"));
}

// The clock's end takes the craft out under the result, and only the result is heard: the fall, then the
// verdict's own sound. A DEFEAT's is the sound of a craft shot down.
TEST_F(MatchInBattle, AtTheEndOfTheClockTheResultAloneIsHeard) {
    const struct {
        int players;
        int beaten;
        std::string_view title, sound;
    } ends[] = {
        {2, 1, "YOU WIN!", "win"},       {10, 9, "YOU WIN!", "win"}, {10, 8, "2ND PLACE!", "win"},
        {10, 7, "BET RETURNED", "coin"}, {10, 6, "DEFEAT", "lose"},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.title);
        Start(end.players, 300);
        for (int seat = 1; seat < end.players; ++seat)
            rivals[seat - 1]->dataplay.listScore.assign(300, seat <= end.beaten ? 10 : 9000);
        Constants::AddScore(500);
        // Discards what was heard while the match was starting, including leftovers of the
        // previous round.
        game.TakeSounds();
        Clock::Advance(OnlineManager::kMatchSeconds);
        game.Wait(3.0f);

        ASSERT_TRUE(Ended());
        EXPECT_TRUE(Driver::Shows(end.title));
        EXPECT_THAT(HeardOfTheEnd(), testing::ElementsAre("player_death", end.sound));
        // Prepare appends, so without this the next round would change the scores of rivals from
        // the finished match.
        rivals.clear();
        game.TapWhenReady("btnMenu");
    }
}

TEST_F(MatchInBattle, APlayerShotDownBeforeTheEndHearsTheBanner) {
    Start(2, 240);
    Constants::AddScore(95);
    game.TakeSounds();
    ShootDown();
    game.Wait(1.0f);
    EXPECT_FALSE(Ended());
    EXPECT_TRUE(Driver::Shows("SHOT DOWN"));
    EXPECT_THAT(HeardOfTheEnd(), testing::ElementsAre("player_death", "lose"));
}

TEST_F(MatchInBattle, AnOldFormatMatchAfterACampaignLevelHasWavesLeftWhenItsClockRunsOut) {
    Prepare(2, 240);
    LoadJson::instance->LoadJsonDataLevel("LevelData18");  // the last campaign level played
    // Set after Prepare, whose matching would otherwise have the last word, and before the battle
    // reads it.
    Match().maptype = 0;
    Match().EnterBattle();
    game.Until("GamePlay", 90.0f);

    // The craft waits out of the enemies' way, so that only the clock ends the match.
    const auto hideUntilTheEnd = [] {
        if (Ended()) return true;
        MyPlaneController& craft = *MyPlaneController::instance;
        craft.isFirstMove = true;
        craft.Object().SetPosition({0.0f, -30.0f});
        craft.energy = craft.totalEnergy;
        return false;
    };
    game.WaitUntil(hideUntilTheEnd, "the end of the match", 300.0f);
    EXPECT_EQ(TextOf("tTime"), "0:00");
    EXPECT_FALSE(Constants::won);
    EXPECT_FALSE(WaveControl::instance->isShowWin);
    // Waves remain in the list, so the end came from the clock and not from clearing the level.
    EXPECT_LT(WaveControl::instance->wave, std::ssize(LoadJson::instance->pathList));
}

TEST_F(MatchInBattle, AsksForEachPictureOnceAndKeepsTheDefaultForABadOne) {
    game.Until("Menu");
    // A screenshot serves as a picture that is known to decode.
    Driver::Shot(game.DataFolder() / "picture.png");
    const std::string png = ReadWholeFile(game.DataFolder() / "picture.png").value();
    // Rival 1 gets a real image, rival 2 an error status and rival 3 a success with an undecodable
    // body. The handler refers to png, which is declared first so that it outlives the server.
    const LoopbackServer pictures([&png](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (request.target.starts_with("/rival%201/")) return {.body = png};
        return {.status = request.target.starts_with("/rival%202/") ? 404 : 200, .body = "rubbish"};
    });
    Configure(fmt::format(R"({{"picture_url":"{}"}})", pictures.Url()));
    // The address is configured before the relaunch, so the game starts up with it.
    game.Relaunch();
    Start(4, 240);
    game.Wait(3.0f);

    std::vector<std::string> asked;
    for (const auto& request : pictures.Requests()) asked.push_back(request.target);
    EXPECT_THAT(
        asked, testing::UnorderedElementsAre("/rival%201/picture?type=small", "/rival%202/picture?type=small",
                                             "/rival%203/picture?type=small"));
    // The rows have changed hands since.
    for (const auto& player : Match().listplayers) {
        const Image& avatar = *player->uiItem->Get<ItemOnlineControl>().avatar;
        // Players are told apart by id and not by row. The player's own id is empty and keeps its
        // own avatar; rivals 2 and 3 keep the default sprite.
        EXPECT_EQ(static_cast<bool>(avatar.picture), player->userid == "rival 1") << player->userid;
        EXPECT_EQ(avatar.sprite.Name(), player->userid.empty() ? "avatars/avatar_0" : "avatars/default");
    }
}

}  // namespace
}  // namespace morvane
