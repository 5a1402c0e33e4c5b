/*
 * Plays whole launches against a simulated clock and a loopback time server, to check what time
 * away from the game brings: energy, the daily reset with its spin, and the saved counters. A test
 * usually calls Play, changes some state, calls Play again with a time away, and reads the outcome
 * from Constants or Settings. The second Play closes the running game first, so what that game
 * saves at its quit is part of the check. The address of the time service has to be set before the
 * launch that should use it.
 */
#include <fmt/format.h>

#include "CoreFixture.h"
#include "core/CoreSignals.h"
#include "core/DateTimeUtil.h"
#include "core/PlayerPrefController.h"
#include "core/UpgradeWait.h"
#include "support/LoopbackServer.h"

namespace morvane {
namespace {

using namespace std::chrono_literals;
using Reply = LoopbackServer::Reply;

// Floats between 2^40 and 2^41, where today's milliseconds since 1970 lie, are 2^17 = 131072
// apart. A stored time can therefore only be compared to within about two minutes.
constexpr double kQuitTimeResolution = 1 << 17;  // milliseconds, in a float at present-day values

class TimersTest : public CoreFixture {
protected:
    // Ends the running launch and starts the next, with the clock moved by the given time in
    // between; a negative time sets it back. The controller is added anew for each launch.
    void Play(std::chrono::seconds away = {}) {
        Relaunch(static_cast<double>(away.count()));
        Add<PlayerPrefController>();
    }

    // The clock moves in one step, so the frame that follows sees the whole jump at once, even if
    // it is hours long.
    void FrameAfter(double seconds) {
        Clock::Advance(seconds);
        Frames();
    }
};

TEST_F(TimersTest, TheTimeServiceIsAskedAsAgreed) {
    const LoopbackServer server(
        Reply{.body = R"(<timestamp uptime="5" time="1700000000000000" delay="0"/>)"});
    UseServices({{"time_url", server.Url()}});
    Relaunch();
    // The service answers in microseconds: 1700000000000000 / 1000 is 1.7e12 milliseconds.
    EXPECT_EQ(DateTimeUtil::GetNistTimeInMilliseconds(), 1.7e12f);

    const LoopbackServer::Request request = server.Requests().at(0);
    EXPECT_THAT(request.method + request.target,
                testing::MatchesRegex(R"(GET/actualtime\.cgi\?lzbc=[a-z0-9]{6})"));
    EXPECT_EQ(request.headers.at("Accept"), "text/html, application/xhtml+xml, */*");
    EXPECT_EQ(request.headers.at("Cache-Control"), "no-cache, no-store");
}

TEST_F(TimersTest, WithoutAnAnswerTheTimeIsTheDevicesTrueInstant) {
    // The bodies are useless in different ways: no time at all, digits with a letter behind them,
    // a moment one day after 1970, and one some 285,000 years after it.
    const LoopbackServer mute(Reply{.body = "<html/>"});
    const LoopbackServer garbled(Reply{.body = R"(time="12x")"});
    const LoopbackServer ancient(Reply{.body = R"(time="86400000000")"});
    const LoopbackServer farOff(Reply{.body = R"(time="9000000000000000000")"});
    const LoopbackServer refusing(Reply{.status = 404});
    // With an offset the true instant and the local time differ by eight hours, so the loop would
    // notice if local time were returned.
    options.simulatedClock->utcOffset = -8h;
    for (const std::string& url :
         {std::string(), LoopbackServer::DeadUrl(), mute.Url(), garbled.Url(), ancient.Url(), farOff.Url()}) {
        UseServices({{"time_url", url}});
        Relaunch();
        EXPECT_EQ(DateTimeUtil::GetNistTimeInMilliseconds(), static_cast<float>(Clock::NowMilliseconds()))
            << url;
    }
    // An error status stays out of the loop because it gives 0 and not the device's time.
    // GetCurrentTime still goes by the device's clock: noon less eight hours is 04:00.
    UseServices({{"time_url", refusing.Url()}});
    Relaunch();
    EXPECT_EQ(DateTimeUtil::GetNistTimeInMilliseconds(), 0.0f);
    EXPECT_EQ(DateTimeUtil::GetCurrentTime(), (CivilTime{2027, 1, 4, 4}));
}

TEST_F(TimersTest, EnergyComesBackForTheTimeAway) {
    options.simulatedClock->utcOffset = -8h;
    // One point takes 180 seconds. 1000 s give 5 whole points, 2000 s would give 11 but the total
    // stops at 100, and a clock that was set back takes nothing away.
    for (const auto& [away, energy] : {std::pair{0s, 90}, {1000s, 95}, {2000s, 100}, {-5000s, 90}}) {
        Play();
        Constants::SetEnergy(90);
        Play(away);
        EXPECT_EQ(Constants::GetEnergy(), energy) << away.count();
    }
}

TEST_F(TimersTest, MovingTheDeviceClockEarnsNothingAgainstATimeServer) {
    // This answer stays the same, so by the server no time passes while the device's clock jumps
    // three days.
    const LoopbackServer server(Reply{.body = R"(time="1900000000000000")"});
    UseServices({{"time_url", server.Url()}});
    Play();
    Play(72h);
    EXPECT_EQ(Constants::GetEnergy(), 50);
    EXPECT_EQ(Constants::GetCountSpin(), 1);
}

TEST_F(TimersTest, TheDayTurnsAtLocalMidnightAndOnlyOnce) {
    const std::array daily{"ReceiveCard1", "ReceiveCard2", "we", "wg", "wc"};
    options.simulatedClock->utcOffset = -8h;  // where it is now 04:00
    Play();
    for (const char* key : daily) Settings::SetInt(key, 1);

    // 04:00 plus 19:50 is 23:50, ten minutes short of the turn. The next 20 minutes lead to 00:10,
    // and the hour after that stays within the new day.
    Play(19h + 50min);
    EXPECT_EQ(Constants::GetCountSpin(), 1);
    for (const char* key : daily) EXPECT_EQ(Settings::GetInt(key), 1) << key;

    Play(20min);
    Play(1h);
    EXPECT_EQ(Constants::GetCountSpin(), 2);
    EXPECT_EQ(Constants::GetShowEnoughItem(), -2);
    for (const char* key : daily) EXPECT_EQ(Settings::GetInt(key), 0) << key;

    // Nine days away count as one turn, so the spins go from 2 to 3 and not to 11.
    Play(24h * 9);
    EXPECT_EQ(Constants::GetCountSpin(), 3);
}

TEST_F(TimersTest, AClockSetBackAndForwardAgainOpensNoNewDayButTheNextRealOneDoes) {
    Play();
    Settings::SetInt("ReceiveCard1", 1);
    // The moves cancel out in pairs and return to a day that has had its reset. If a mere change
    // of date were enough, each step would open a day.
    for (const auto away : {-24h, 24h, -24h, 24h}) {
        Play(away);
        EXPECT_EQ(Constants::GetCountSpin(), 1) << away.count();
        EXPECT_EQ(Settings::GetInt("ReceiveCard1"), 1) << away.count();
    }
    Play(24h);
    EXPECT_EQ(Constants::GetCountSpin(), 2);
    EXPECT_EQ(Settings::GetInt("ReceiveCard1"), 0);
}

TEST_F(TimersTest, ATimeServerThatAnswersWhatCannotBeNowLetsEveryDayTurn) {
    for (const char* time : {"86400000000", "9000000000000000000"}) {
        const LoopbackServer server(Reply{.body = fmt::format(R"(<timestamp time="{}"/>)", time)});
        UseServices({{"time_url", server.Url()}});
        // Rounds build on one another's save, so the count is compared with its value at the start
        // of the round.
        const int spins = Constants::GetCountSpin();
        Play();
        Constants::SetEnergy(50);
        // A day is worth 480 points at 180 seconds each, more than enough to fill 50 up to 100.
        Play(24h);
        EXPECT_EQ(Constants::GetCountSpin(), spins + 1) << time;
        EXPECT_EQ(Constants::GetEnergy(), 100) << time;
    }
}

// An error status tells no more of the time than an unreadable reply does: the device's clock stands in
// for it, at the quit as well as at the start, and a day away is a day.
TEST_F(TimersTest, ATimeServiceThatAnswersAnErrorLosesNoDay) {
    // Atomic, so that the handler may read it on a thread other than the test's.
    std::atomic<std::int64_t> present = 0;  // what the answering service says, in milliseconds
    const LoopbackServer answering([&](const LoopbackServer::Request&) {
        return Reply{.body = fmt::format(R"(<timestamp time="{}"/>)", present * 1000)};
    });
    const LoopbackServer failing(Reply{.status = 503});
    for (const auto& [failingAt, atQuit, atStart] : {std::tuple{"the quit", &failing, &answering},
                                                     {"the start", &answering, &failing},
                                                     {"both", &failing, &failing}}) {
        UseServices({{"time_url", atQuit->Url()}});
        present = Clock::NowMilliseconds();
        Play();
        Constants::SetEnergy(50);
        const int spins = Constants::GetCountSpin();
        const std::int64_t quitting = Clock::NowMilliseconds();

        // The running game keeps the address it was launched with up to its quit; the new address
        // serves the launch after it.
        UseServices({{"time_url", atStart->Url()}});
        // It is asked once: at the quit, or a day later at the start.
        if (atStart == &answering) present = quitting + std::chrono::milliseconds(24h).count();
        Play(24h);
        // The moment of leaving has to be saved even if the service failed at the quit, since the
        // time away is counted from it.
        EXPECT_NEAR(Settings::GetFloat("quitTime"), quitting, kQuitTimeResolution) << failingAt;
        EXPECT_EQ(Constants::GetCountSpin(), spins + 1) << failingAt;
        EXPECT_EQ(Constants::GetEnergy(), 100) << failingAt;
    }
}

// A clock a year ahead for one launch: once it is right again, the next real day turns as ever.
TEST_F(TimersTest, AClockPutRightCountsFromThePresentAndTheNextDayTurns) {
    Play();
    Play(24h * 365);
    EXPECT_EQ(Constants::GetCountSpin(), 2);
    Constants::SetEnergy(50);

    // 365 days forward and 364 back leave the clock one day after the first launch. That step
    // opens no day and gives no energy, but it pulls the saved quit time back from a year ahead,
    // so that later absences count again.
    Play(-24h * 364);
    EXPECT_EQ(Constants::GetCountSpin(), 2);
    EXPECT_EQ(Constants::GetEnergy(), 50);
    EXPECT_NEAR(Settings::GetFloat("quitTime"), Clock::NowMilliseconds(), kQuitTimeResolution);

    for (const auto away : {24h, 24h * 7}) {
        Constants::SetEnergy(50);
        Play(away);
        EXPECT_EQ(Constants::GetCountSpin(), away == 24h ? 3 : 4) << away.count();
        EXPECT_EQ(Constants::GetEnergy(), 100) << away.count();
    }
}

// The price of never locking a player out: a clock set back by more than two days counts as one put
// right, so setting it forward again opens a day.
TEST_F(TimersTest, TwoDaysIsTheLongestSetBackThatOpensNothingWhenTheClockIsSetForwardAgain) {
    Play();
    // Each pair of moves adds up to nothing, so both rounds start from the same instant.
    for (const auto& [back, spins] : {std::pair{47h, 1}, {49h, 2}}) {
        Play(-back);
        Play(back);
        EXPECT_EQ(Constants::GetCountSpin(), spins) << back.count();
    }
}

// By the time service, three years ahead of the device here, whose present the game counts on from its
// answer at the start and at the pause, without asking it at every frame.
TEST_F(TimersTest, ADayThatBeginsInTheBackgroundHasItsResetThenByTheTimeService) {
    std::atomic<std::int64_t> present = 0;  // what the service says, in milliseconds
    const LoopbackServer server([&](const LoopbackServer::Request&) {
        return Reply{.body = fmt::format(R"(<timestamp time="{}"/>)", present * 1000)};
    });
    UseServices({{"time_url", server.Url()}});
    present = CivilTime{2030, 3, 17, 20, 0, 0}.Milliseconds();
    Play();
    engine->SetInBackground(true);
    EXPECT_EQ(Constants::GetCountSpin(), 1);
    // 20:00 plus three hours is 23:00, still the 17th; two more make it 01:00 on the 18th. The
    // service would still answer 20:00, so the turn can only come from the time counted on.
    FrameAfter(3 * 3600.0);
    EXPECT_EQ(Constants::GetCountSpin(), 1);
    FrameAfter(2 * 3600.0);
    EXPECT_EQ(Constants::GetCountSpin(), 2);
    engine->SetInBackground(false);

    // This launch falls on the day that was already reset in the background, so it must not give a
    // second spin.
    present = CivilTime{2030, 3, 18, 9, 0, 0}.Milliseconds();
    Play(4h);
    EXPECT_EQ(Constants::GetCountSpin(), 2);
}

// A save from before the day of the reset was stored goes by the day on which the game was left.
TEST_F(TimersTest, AnOlderSaveResetsAsBefore) {
    for (const auto& [away, resets] : {std::pair{1h, 0}, {24h, 1}}) {
        Play();
        const int spins = Constants::GetCountSpin();
        Settings::DeleteKey("dailyResetDay");
        Play(away);
        EXPECT_EQ(Constants::GetCountSpin(), spins + resets) << away.count();
    }
}

TEST_F(TimersTest, EnergyCountsDownAndComesBackWhilePlaying) {
    Play();
    Constants::SetEnergy(98);
    std::vector<int> countdown;
    int refreshes = 0;
    CoreSignals::energyCountdown.Connect(this, [&](int seconds) { countdown.push_back(seconds); });
    CoreSignals::energyRegenerated.Connect(this, [&] { ++refreshes; });

    // After 0.5 s there are 179.5 s left, reported as 180; after 179 more, half a second is left,
    // reported as 1.
    for (const double seconds : {0.5, 179.0}) FrameAfter(seconds);
    EXPECT_EQ(Constants::GetEnergy(), 98);
    // The first second completes a point and reports 0, and a minute later 120 is left. The first
    // 500 s bring the last point; at full energy the second 500 s send no signal.
    for (const double seconds : {1.0, 60.0, 500.0, 500.0}) FrameAfter(seconds);
    EXPECT_EQ(Constants::GetEnergy(), 100);
    EXPECT_EQ(refreshes, 2);
    EXPECT_THAT(countdown, testing::ElementsAre(180, 1, 0, 120, 0));
}

TEST_F(TimersTest, PausingSavesTheCountersAndTheTimers) {
    // Moves noon to 14:00, which shows below that the saved time is the local one.
    options.simulatedClock->utcOffset = 2h;
    Play();
    Constants::enemyDestroyedToday = 77;
    Constants::onlineGiftOpenedToday = 2;
    // The saved list counts from 0, so the second mission is the one found under List1.
    Constants::todayMissions = {{.templateIndex = 4}, {.templateIndex = 9, .doneCount = 6}};
    Constants::currentTimeX2Coin = 12.5f;
    Constants::SetPlaneUpgrading(3);
    Constants::SetLevelPlane(2, 20);
    UpgradeWait::timeCountUpgrade = 40.9f;
    engine->SetInBackground(true);

    for (const auto& [key, value] : std::map<std::string, std::string>{
             {"pt", "1"},
             {"onlineGiftOpenedToday", "2"},
             {"dailymissionNo", "2"},
             {"dailymissionList1TemplateIndex", "9"},
             {"dailymissionList1DoneCount", "6"},
             {"TimeUpgrade", "560"},
             {"timeX2Coin", "12.5"},
             {"TimeSaveX2Coin", "639346680000000000"},  // 2027-01-04 14:00
         }) {
        EXPECT_EQ(Settings::GetString(key), value) << key;
    }
    Play();
    EXPECT_EQ(Constants::enemyDestroyedToday, 77);
    EXPECT_EQ(Constants::GetPushTime(), 0);
}

TEST_F(TimersTest, QuittingBeforeTheFirstFrameForfeitsNothing) {
    Play();
    Constants::enemyDestroyedToday = 77;
    Relaunch(24 * 3600);
    // The Play below closes this scene before its controller has had a frame. A save at that point
    // would replace the 77 with a counter not yet loaded, and a new quit time would swallow the
    // day away that fills the energy.
    World::Current().ReplaceScene(
        "first", [](SceneObject& root) { root.AddChild("timers").Add<PlayerPrefController>(); });
    Play();
    EXPECT_EQ(Constants::enemyDestroyedToday, 77);
    EXPECT_EQ(Constants::GetEnergy(), 100);
}

}  // namespace
}  // namespace morvane
