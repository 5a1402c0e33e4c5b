/*
 * Drives the online lobby through taps, the back key and the toasts and panels a player sees.
 * Balances are set before the Online scene is loaded, because the lobby picks its opening bet from
 * the gold it finds. Tests that need another balance enter the scene again instead of changing the
 * gold in place.
 */
#include "online/lobby/MainOnlineControl.h"
#include "online/lobby/RankControl.h"
#include "platform/scene/Scenes.h"
#include "services/FIRhelper.h"
#include "support/OnlineTest.h"

namespace morvane {
namespace {

class Lobby : public OnlineTest {
protected:
    Lobby() { game.Until("Menu"); }

    void Enter(int gold, int crystals = 0) {
        SetBalances(gold, crystals);
        Scenes::Load("Online");
        game.Wait(0.5f);
    }

    static int Bet() {
        // Reads the selection as an index into kBets; at() throws if the index is outside the
        // table.
        return MainOnlineControl::kBets.at(Driver::Object("mainonline").Get<MainOnlineControl>().betSelected);
    }
};

TEST_F(Lobby, OffersOnlyBetsThatTheGoldCovers) {
    Enter(2000);
    // A bet must be below the gold held, not equal to it: 2000 gold opens on 1000, and one more
    // coin opens on 2000.
    EXPECT_EQ(Bet(), 1000);
    Enter(2001);
    EXPECT_EQ(Bet(), 2000);
    game.Tap("bet2");
    EXPECT_EQ(Bet(), 2000);
    EXPECT_EQ(Toast(), "Not enough gold to play!");
    EXPECT_TRUE(Driver::IsActive("goldList"));

    Enter(999);
    EXPECT_TRUE(Driver::IsActive("goldList"));
    game.Back();
    game.TapWhenReady("btnPlay");
    EXPECT_FALSE(Driver::IsActive("waitRoom"));
}

TEST_F(Lobby, SellsGoldForCrystals) {
    Enter(0, 40);
    game.TapWhenReady("buyGold2");
    // The refused purchase comes first and must leave all 40 crystals, since buyGold1 then spends
    // them down to 0.
    EXPECT_EQ(Toast(), "You have not enough crystal to buy");
    game.TapWhenReady("buyGold1");
    EXPECT_EQ(TextOf("txtgold"), "5000");
    EXPECT_EQ(TextOf("txtCrystal"), "0");
}

TEST_F(Lobby, TheFreeGoldEntryOnlySpeaksUpOnceTodaysViewsAreGone) {
    Enter(0);
    game.TapWhenReady("freeGold");
    EXPECT_FALSE(Driver::Shows("You have run out of times watch video"));
    EXPECT_EQ(Constants::GetCoin(), 0);

    // Uses up today's views, however many the service grants, so the next tap meets a count of 0.
    while (FIRhelper::Instance->checkCountShowGiftRcvCrystal() > 0)
        FIRhelper::Instance->subCountShowGiftRcvCrystal();
    game.TapWhenReady("freeGold");
    EXPECT_TRUE(Driver::Shows("Free"));
    EXPECT_TRUE(Driver::Shows("You have run out of times watch video"));
    EXPECT_EQ(Constants::GetCoin(), 0);
}

TEST_F(Lobby, TheBackKeyLeavesTheRankingsAndThenTheLobbyButNeverTheWaitRoom) {
    Enter(5000);
    game.Tap("top2");
    EXPECT_FALSE(Driver::IsActive("btnPlay"));
    RankControl& ranks = *RankControl::Instance;
    ranks.listRanks.push_back(std::make_unique<RankModel>());
    ranks.listRanks.back()->win = 7;
    ranks.initWithData(ranks.listRanks);
    EXPECT_TRUE(Driver::Shows("Win: 7"));
    game.Back();
    EXPECT_TRUE(Driver::CanTap("btnPlay"));
    game.Back();
    game.Until("Menu");

    Enter(5000);
    game.Tap("btnPlay");
    game.Back();
    game.Wait(2.0f);
    EXPECT_TRUE(Driver::IsActive("waitRoom"));
    EXPECT_EQ(Constants::GetCoin(), 5000) << "the bet is taken only once the room is full";
}

}  // namespace
}  // namespace morvane
