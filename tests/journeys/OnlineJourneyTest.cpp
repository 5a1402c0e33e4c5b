#include "driver/Match.h"
#include "driver/Pilot.h"
#include "online/KESHServerVandrel.h"
#include "support/OnlineTest.h"

namespace morvane {
namespace {

constexpr int kGold = 10000;

struct Room {
    int button;
    int players;
    int beaten;    // the opponents who end below the player
    int winnings;  // at a bet of 2000
    std::string_view title;
};

constexpr std::string_view kTitles[] = {"YOU WIN!", "2ND PLACE!", "BET RETURNED", "DEFEAT"};

class OnlineJourney : public OnlineTest, public testing::WithParamInterface<Room> {
protected:
    void EnterRoom(int button) {
        OpenMenu();
        SetBalances(kGold, 0);
        game.TapWhenReady("btnOnline");
        game.TapWhenReady(fmt::format("room{}", button));
        game.Tap("btnPlay");
    }

    void OpenLeaderboard() {
        OpenMenu();
        game.Wait(12.0f);
        game.TapWhenReady("btnLeaderbroad");
        game.Until("Leaderboard");
        game.Wait(1.0f);
    }
};

TEST_P(OnlineJourney, AMatchEndsWithTheGoldOfThePlayersPlace) {
    const Room& room = GetParam();
    EnterRoom(room.button);
    const std::string name = KESHServerVandrel::mIns->mPlayerData.username;
    EXPECT_TRUE(Driver::Shows(name));
    for (int seat = 1; seat < room.players; ++seat) {
        Match().listplayers[seat]->dataplay.listScore.assign(240, seat <= room.beaten ? 10 : 9000);
    }

    AwaitMatchStart();
    EXPECT_EQ(Constants::GetCoin(), kGold - 2000);
    const int wins = Constants::GetWinCount();
    Constants::AddScore(500);
    game.WaitUntil([] { return Driver::IsActive("onlineResult"); }, "the result", 241.0f);
    game.Wait(1.0f);
    EXPECT_TRUE(Driver::Shows("SCORES: 500"));
    EXPECT_THAT(Driver::Texts(),
                testing::Contains(std::to_string(room.winnings > 0 ? room.winnings : -2000)));
    EXPECT_EQ(Constants::GetWinCount() - wins, room.beaten == room.players - 1 ? 1 : 0);
    for (const std::string_view title : kTitles)
        EXPECT_EQ(Driver::Shows(title), title == room.title) << title;

    game.TapWhenReady("btnAgain");
    game.Until("Online");
    EXPECT_EQ(TextOf("txtgold"), std::to_string(kGold - 2000 + room.winnings));
}

INSTANTIATE_TEST_SUITE_P(Rooms, OnlineJourney,
                         testing::Values(Room{0, 2, 1, 4000, "YOU WIN!"}, Room{0, 2, 0, 0, "DEFEAT"},
                                         Room{1, 4, 3, 8000, "YOU WIN!"}, Room{1, 4, 2, 0, "DEFEAT"},
                                         Room{2, 10, 9, 12000, "YOU WIN!"},
                                         Room{2, 10, 8, 6000, "2ND PLACE!"},
                                         Room{2, 10, 7, 2000, "BET RETURNED"}, Room{2, 10, 6, 0, "DEFEAT"}),
                         [](const auto& room) {
                             return fmt::format("Place{}Of{}", room.param.players - room.param.beaten,
                                                room.param.players);
                         });

TEST_F(OnlineJourney, AFlownMatchLeavesTheCampaignAsItWas) {
    EnterRoom(1);
    game.Until("GamePlay", 60.0f);
    Pilot pilot(Skill::Casual());
    EXPECT_GT(PlayMatch(game, pilot).score, 0);
    game.TapWhenReady("btnMenu");
    game.Until("Menu");
    EXPECT_EQ(Constants::GetLevelCompleted(), 1);
    EXPECT_EQ(Constants::GetTotalHighScore(), 0);
}

// On each map of a map type, the casual pilot flies a craft of the first tier as the rivals' plays were
// flown, and its score is set beside those of the tier's plays there. The three items of each kind that a new
// save has are used up after a flight or two, as for a player who buys none.
class FirstTier : public OnlineTest, public testing::WithParamInterface<int> {
protected:
    struct Beaten {
        int plays = 0;
        int rivals = 0;
    };

    Beaten FlyOnEveryMap(const Sortie& craft) {
        craft.Equip(game);
        Beaten beaten;
        for (int map = 1; map <= OnlineManager::kMaps; ++map) {
            EnterMatchAgainstTheLeader(game, {.map = map, .mapType = GetParam()});
            Pilot pilot(Skill::Casual(), map);
            const int score = PlayMatch(game, pilot).score;
            for (const DataPlayModel& play : Match().listDataPlay) {
                if (play.mapid != map || play.maptype != GetParam() || play.levelPlay != Match().levelPlay)
                    continue;
                ++beaten.rivals;
                if (!play.listScore.empty() && score > play.listScore.back()) ++beaten.plays;
            }
            game.TapWhenReady("btnMenu");
            game.Until("Menu");
        }
        return beaten;
    }
};

// The tier's players fly its craft from the weakest to the strongest, most of them its stronger ones: the
// starting craft as it comes beats few of them, if any, and the craft at its last level many more, but not
// all.
TEST_P(FirstTier, TheStartingCraftBeatsFewOfItsPlayersAndAStrongerCraftMore) {
    OpenMenu();
    const Beaten weakest = FlyOnEveryMap({.craft = 1, .craftLevel = 1});
    const Beaten stronger = FlyOnEveryMap({.craft = 1, .craftLevel = 8});
    EXPECT_LE(weakest.plays * 4, weakest.rivals) << weakest.plays << " of " << weakest.rivals;
    EXPECT_GE(stronger.plays, weakest.plays + (weakest.rivals / 4))
        << stronger.plays << " of " << stronger.rivals;
    EXPECT_LT(stronger.plays, stronger.rivals);
}

INSTANTIATE_TEST_SUITE_P(MapTypes, FirstTier, testing::Values(0, 1),
                         [](const auto& type) { return type.param == 0 ? "OldFormat" : "NewFormat"; });

TEST_F(OnlineJourney, TheOwnScoreIsOnEveryTabAndARankIsRewardedOnceAWeek) {
    Constants::SetTotalHighScore(4321);
    OpenLeaderboard();
    EXPECT_FALSE(Driver::IsActive("mGO_Gift"));
    for (const int tab : {kRegionTab, kMonthTab, kWeekTab}) {
        game.Tap(fmt::format("tab{}", tab));
        game.Wait(1.0f);
        EXPECT_EQ(KESHServerVandrel::mIns->mLBTab, tab);
        EXPECT_THAT(Driver::Texts(), testing::IsSupersetOf({"4321", "Rank: 1"}));
    }

    game.Relaunch(7 * 86400);
    OpenLeaderboard();
    const int paid = Constants::GetCrystal() + KESHServerVandrel::mIns->arrRewardValue[kWeekTab].Of(1);
    game.TapWhenReady("btnClaim");
    KESHServerVandrel::mIns->mmmRankGetReward();  // A second claim pays nothing.
    EXPECT_EQ(Constants::GetCrystal(), paid);
    for (const char* tab : {"tab1", "tab0"}) {
        game.TapWhenReady(tab);
        EXPECT_FALSE(Driver::IsActive("mGO_Gift"));
    }

    game.Relaunch(60.0);
    OpenLeaderboard();
    EXPECT_FALSE(Driver::IsActive("mGO_Gift"));
}

}  // namespace
}  // namespace morvane
