#include "core/PlayerPrefController.h"
#include "core/StoredDate.h"
#include "support/RewardsTest.h"

namespace morvane {
namespace {

// A player's days, from noon on 2 January 2027, in a time zone at UTC: the free spin, the card gifts and
// the video counts that each day's reset gives.
class DaysJourneyTest : public RewardsTest {
protected:
    DaysJourneyTest() : RewardsTest({.now = {2027, 1, 2, 12, 0, 0}}) { OpenMenu(); }

    // Quits, and comes back at that moment.
    void ComeBackAt(const CivilTime& moment) {
        ComeBackAfter(static_cast<double>(moment.Milliseconds() - Clock::NowMilliseconds()) / 1000.0);
    }

    void PlayUntil(const CivilTime& moment) {
        const double seconds = static_cast<double>(moment.Milliseconds() - Clock::NowMilliseconds()) / 1000.0;
        ASSERT_GT(seconds, 0.0);
        game.Wait(static_cast<float>(seconds));
    }

    // That time of today, or of a day after it.
    static CivilTime At(int hour, int minute, int daysOn = 0) {
        const CivilTime day = CivilTime::FromMilliseconds(Clock::NowMilliseconds() + daysOn * kDay * 1000LL);
        return {day.year, day.month, day.day, hour, minute};
    }

    static int Spins() { return Constants::GetCountSpin(); }
};

// Left open from ten to midnight: in play, and in the background (a pause before midnight, a resume after
// it). The day has had its reset by the time the game comes back to the front, and the menu shows its spin;
// a launch later that day gives none again, and the next day one more.
TEST_F(DaysJourneyTest, ADayThatBeginsWhileTheGameIsOpenHasItsResetOnce) {
    constexpr std::array kDaily{"ReceiveCard2", "we", "wg", "wc"};
    for (const bool inBackground : {false, true}) {
        SCOPED_TRACE(inBackground ? "in the background" : "in play");
        ComeBackAt(At(23, 50));
        const int spins = Spins();
        for (const char* key : kDaily) Settings::SetInt(key, 1);

        inBackground ? game.Background(20 * 60) : game.Wait(20 * 60);
        EXPECT_EQ(Spins(), spins + 1);
        EXPECT_EQ(Menu().txtIndexSpin->GetText(), std::to_string(spins + 1));
        for (const char* key : kDaily) EXPECT_EQ(Settings::GetInt(key), 0) << key;

        ComeBackAt(At(10, 10));
        EXPECT_EQ(Spins(), spins + 1);
        ComeBackAt(At(10, 10, 1));
        EXPECT_EQ(Spins(), spins + 2);
    }
}

// The quit time is kept to a float's steps of about 131 s, to the nearest. On the night into 5 January a
// quit in the last 17 s before midnight is stored after it; on the night into 3 January one in the first 29 s
// after midnight is stored before it. Either way the next morning has had one reset.
TEST_F(DaysJourneyTest, AQuitCountsOnTheDayOnWhichItCameHoweverItIsRounded) {
    struct Night {
        CivilTime midnight;
        int quitSecondsAfter;
    };
    for (const auto& [midnight, quitSecondsAfter] : {Night{{2027, 1, 3}, 15}, Night{{2027, 1, 5}, -10}}) {
        SCOPED_TRACE(FormatDate(midnight));
        const std::int64_t at = midnight.Milliseconds();
        ComeBackAt(CivilTime::FromMilliseconds(at - 35 * 1000));
        const int spins = Spins();
        const std::int64_t quit = at + quitSecondsAfter * 1000LL;
        PlayUntil(CivilTime::FromMilliseconds(quit));

        game.Relaunch(static_cast<double>(at - quit) / 1000.0 + 10 * kHour);
        const auto stored = static_cast<std::int64_t>(Settings::GetFloat("quitTime"));
        ASSERT_NE(stored >= at, quit >= at) << "the night's rounding keeps the quit on its side of midnight";
        OpenMenu();
        EXPECT_EQ(Spins(), spins + 1);
    }
}

// Each launch here is within a minute of midnight, where the time service's answer held in a float would be
// on the other side of it or would move the midnight that the session then comes to. Each counts on the day
// that it is on, to the second: the day has its reset at the launch, the next at the midnight that a session
// crosses, and the next day's launch brings only its own.
TEST_F(DaysJourneyTest, ALaunchOrASessionNearMidnightCountsOnItsOwnSideOfIt) {
    struct Session {
        CivilTime from;
        CivilTime until;
    };
    for (const auto& [from, until] : {
             Session{{2027, 1, 4, 23, 59, 50}, {2027, 1, 4, 23, 59, 59}},  // in a float: 48 s past midnight
             Session{{2027, 1, 7, 23, 59, 0}, {2027, 1, 7, 23, 59, 59}},   // 37 s ahead: midnight comes early
             Session{{2027, 1, 10, 23, 59, 0}, {2027, 1, 11, 0, 0, 1}},    // 33 s behind: midnight comes late
             Session{{2027, 2, 16, 0, 0, 20}, {2027, 2, 16, 0, 0, 30}},    // in a float: 23 s before midnight
         }) {
        SCOPED_TRACE(FormatDate(from));
        const int spins = Spins();
        game.Relaunch(static_cast<double>(from.Milliseconds() - Clock::NowMilliseconds()) / 1000.0);
        PlayUntil(until);
        const int days = until.day - from.day;
        EXPECT_EQ(FormatDate(PlayerPrefController::Today()), FormatDate(until));
        EXPECT_EQ(Spins(), spins + 1 + days);

        ComeBackAt(At(10, 0, 1));
        EXPECT_EQ(Spins(), spins + 2 + days);
    }
}

}  // namespace
}  // namespace morvane
