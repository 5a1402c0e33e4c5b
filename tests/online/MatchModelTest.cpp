/*
 * Checks how a match finds its opponents: which recorded plays fit the map, type and tier, where
 * the plays come from, and how names are handed out. Most tests build a small pool whose plays
 * carry a mark, run the matching and read the marks back from the seated players. The last two
 * tests examine the shipped data itself, because a gap there would show up as poor or repeated
 * rivals.
 */
#include <deque>
#include <map>
#include <set>
#include <tuple>

#include "online/lobby/MainOnlineControl.h"
#include "services/FIRhelper.h"
#include "support/OnlineTest.h"

namespace morvane {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class MatchModel : public OnlineTest {
protected:
    MatchModel() { game.Until("Menu"); }

    // Told apart by `levelPlayer`.
    static DataPlayModel Play(int mark, int level = 20, int map = 1, int mapType = 0) {
        return {.mapid = map,
                .maptype = mapType,
                .levelPlay = level,
                .levelPlayer = mark,
                .gold = 30000,
                .socres = "1,2,3"};
    }

    // The marks of the plays that the opponents get on map 1, type 0, level 20.
    static std::vector<int> Matched(const std::vector<DataPlayModel>& pool, int players, int bet = 1000) {
        // The order matters: a new match is made, the pool is loaded, and then map, type and level
        // are fixed just before the matching, which reads them. Seat 0 is the player and has no
        // mark.
        Match().initNewMatch(players, bet);
        Match().loaddataplay(PlaysText(pool));
        Match().mapId = 1;
        Match().maptype = 0;
        Match().levelPlay = 20;
        Match().MapdatavsUser();
        std::vector<int> marks;
        for (int seat = 1; seat < players; ++seat) marks.push_back(Match().listplayers[seat]->level);
        return marks;
    }
};

TEST(MatchTiers, FollowTheCraftsAttack) {
    // The attacks sit on both sides of the borders at 200, 400 and 800. Within a band the level
    // still grows, as 200 gives 15 and 399 gives 20.
    for (const auto& [attack, level] :
         {std::pair(0, 8), {199, 8}, {200, 15}, {399, 20}, {400, 34}, {799, 56}, {800, 60}, {5000, 60}}) {
        EXPECT_EQ(OnlineManager::LevelForAttack(attack), level) << attack;
    }
    // The result counts steps between tiers, not levels: 20 and 15 are neighbours and give 1,
    // while the lowest and highest tiers, 8 and 60, are 7 apart.
    EXPECT_EQ(OnlineManager::getSameLevelPlay(8, 60), 7);
    EXPECT_EQ(OnlineManager::getSameLevelPlay(20, 15), 1);
    EXPECT_EQ(OnlineManager::getSameLevelPlay(15, 7), 0);
}

TEST_F(MatchModel, WidensTheTiersOnlyWhileThereAreTooFewPlays) {
    // For level 20, mark 1 is the exact tier, mark 2 the tiers next to it and mark 3 one further
    // off. Mark 9 must stay out while others suffice: it is a distant tier, another map or another
    // type.
    const std::vector pool{Play(1),    Play(1),     Play(2, 15),    Play(2, 34),
                           Play(3, 8), Play(9, 60), Play(9, 20, 2), Play(9, 20, 1, 1)};
    std::set<int> amongFour;
    // The choice is random, so it is repeated. One rival can come from the two exact plays; three
    // need the neighbours too, but not yet mark 3.
    for (int round = 0; round < 20; ++round) {
        EXPECT_THAT(Matched(pool, 2), ElementsAre(1));
        for (const int mark : Matched(pool, 4)) amongFour.insert(mark);
    }
    EXPECT_THAT(amongFour, ElementsAre(1, 2));

    // Each candidate is used once before the rest come from anywhere.
    std::vector<int> marks = Matched(pool, 10);
    // Nine seats are filled from five candidates. The first five seats hold each of them once, and
    // the other four are cut off because they may hold anything.
    marks.resize(5);
    EXPECT_THAT(marks, UnorderedElementsAre(1, 1, 2, 2, 3));
}

TEST_F(MatchModel, StopsLookingAtTheFiftyFirstPlayOfTheTier) {
    std::vector pool(51, Play(1));
    // All 150 plays fit the tier, but the marks change after the 51st. Had the search gone on,
    // nine draws would almost surely include a 2.
    pool.resize(150, Play(2));
    EXPECT_THAT(Matched(pool, 10), Each(1));
}

TEST_F(MatchModel, ShowsEveryOpponentWithGoldThatCoversTheBet) {
    const std::vector pool(3, Play(1));
    Matched(pool, 2, 20000);
    // The recorded 30000 covers a bet of 20000 and is shown as it is. Against 50000 it would look
    // impossible, so an amount from 50000 to 99900 takes its place.
    EXPECT_EQ(Match().listplayers[1]->gold, 30000);
    Matched(pool, 2, 50000);
    EXPECT_THAT(Match().listplayers[1]->gold, testing::AllOf(testing::Ge(50000), testing::Le(99900)));
}

TEST_F(MatchModel, FallsBackFromPlaysThatAreTooFewOrDontParse) {
    // The first play's mark names the source: 1 is the shipped set, 2 the saved cache and 3 the
    // text passed in. The list is cleared first, so a mark left from an earlier call cannot pass
    // for a new result.
    const auto sourceAfter = [](const std::string& text) {
        Match().listDataPlay.clear();
        Match().loaddataplay(text);
        return Match().listDataPlay.at(0).levelPlayer;
    };
    ShipPlays(std::vector(3, Play(1)));
    OnlineManager::saveDataPlays(PlaysText(std::vector(3, Play(2))));
    EXPECT_EQ(sourceAfter(""), 1) << "the cache counts only where there is a download address";

    FIRhelper::Instance->memlinkdataplay = "http://plays.example";
    EXPECT_EQ(sourceAfter(PlaysText(std::vector(3, Play(3)))), 3);
    DataPlayModel garbled = Play(3);
    garbled.socres = "1,two";
    // Each text falls through to the cache for its own reason: two plays are too few, one of three
    // has a score that is no number, and the last is not JSON at all.
    for (const std::string& text :
         {PlaysText({Play(3), Play(3)}), PlaysText({Play(3), Play(3), garbled}), std::string(200, '<')}) {
        EXPECT_EQ(sourceAfter(text), 2) << text;
    }
    // With the cache unreadable as well, the shipped plays are the last resort.
    OnlineManager::saveDataPlays(std::string(200, '['));
    EXPECT_EQ(sourceAfter(""), 1);
}

TEST_F(MatchModel, GoesThroughEvenAShortNameListAndResumesNextRun) {
    const Resources::Override names("Json/Online/abc",
                                    R"({"RECORDS":[{"username":"a"},{"username":"b"},{"username":"c"}]})");
    std::string drawn;
    for (int run = 0; run < 2; ++run) {
        game.Relaunch();
        Match().loadUser();
        for (int join = 0; join < 2; ++join) {
            Match().nextPlayer();
            drawn += Match().getcurrUser().username;
        }
    }
    // Two runs with two joins each draw four names from three. The start may be anywhere, but the
    // order must continue across the wrap and the relaunch, so abca, bcab and cabc are the
    // possible results.
    EXPECT_THAT("abcabc", testing::HasSubstr(drawn));
}

TEST_F(MatchModel, ShipsEnoughNamesAndPlaysForEveryMatch) {
    Match().loadUser();
    std::set<std::string> names;
    for (const UserModel& user : Match().dataUser.RECORDS) {
        EXPECT_FALSE(user.fbid.empty()) << user.username;
        names.insert(user.username);
    }
    EXPECT_GE(names.size(), 200U);

    std::map<std::tuple<int, int, int>, int> playsAt;
    for (const DataPlayModel& play : Match().listDataPlay) {
        ++playsAt[{play.mapid, play.maptype, play.levelPlay}];
        EXPECT_TRUE(std::ranges::is_sorted(play.listScore));
    }
    // A combination without plays has no entry in the map, and the check on each entry below could
    // not notice it. The number of entries shows it instead.
    EXPECT_EQ(playsAt.size(),
              OnlineManager::kMaps * OnlineManager::kMapTypes * OnlineManager::kTierLevels.size());
    // Else the largest room takes rivals from the neighbouring tiers, whose scores are another matter.
    EXPECT_THAT(playsAt, Each(testing::Pair(testing::_,
                                            testing::Ge(std::ranges::max(MainOnlineControl::kRoomSizes)))));
}

// The shipped plays are flights by a tier's players: none a copy of another, few over in half a minute, and a
// wait room of any tier shows craft, levels and ranks of many sorts, not the same one or two.
TEST_F(MatchModel, ShipsPlaysThatDifferAndLastAsPlayersFlights) {
    constexpr std::size_t kQuickEnd = 30;  // a score a second
    Match().loadUser();
    const std::vector<DataPlayModel>& pool = Match().listDataPlay;
    std::set<std::deque<int>> series;
    int copies = 0;
    struct Venue {
        int plays = 0;
        int quick = 0;
        std::set<std::tuple<int, int, int>> craft;
    };
    std::map<std::tuple<int, int, int>, Venue> venues;
    int quick = 0;
    for (const DataPlayModel& play : pool) {
        // Inserting into the set fails when an identical series is already there, which is what
        // counts as a copy.
        if (!series.insert(play.listScore).second) ++copies;
        Venue& venue = venues[{play.mapid, play.maptype, play.levelPlay}];
        ++venue.plays;
        venue.craft.insert({play.idxPlane, play.levelPlane, play.rankPlane});
        if (play.listScore.size() <= kQuickEnd) {
            ++venue.quick;
            ++quick;
        }
    }
    EXPECT_EQ(copies, 0) << "plays whose scores are another's";
    // At most one play in twenty overall. Multiplying instead of dividing keeps the comparison
    // exact in whole numbers.
    EXPECT_LE(quick * 20, std::ssize(pool)) << quick << " of " << pool.size() << " are over within 30 s";
    for (const auto& [where, venue] : venues) {
        const auto [map, mapType, level] = where;
        const std::string name = fmt::format("map {}, type {}, level {}", map, mapType, level);
        // A single venue has fewer plays, so its limit is looser, 3 in 20: a venue with 40 plays
        // may have 6 quick ones.
        EXPECT_LE(venue.quick * 20, venue.plays * 3) << name << ": " << venue.quick << " of " << venue.plays;
        EXPECT_GE(venue.craft.size(), 4U) << name;
    }
}

}  // namespace
}  // namespace morvane
