/*
 * Covers the timed gifts, the spin wait, the double gold period, the video offers and the friends
 * panel. The timers differ in kind: gift and spin waits advance while the game runs, whereas
 * double gold also runs down while it is closed. Tests set a timer close to its end and let a
 * little game time pass, and use relaunches with a time gap to tell the two kinds apart.
 */
#include "online/ParaSocial.h"
#include "online/SocialController.h"
#include "online/social/HandlePanelLeaderBoard.h"
#include "online/social/ItemLeaderboardFb.h"
#include "online/social/ReceiveEvent.h"
#include "platform/scene/Scenes.h"
#include "support/BattleTest.h"
#include "support/MenuTest.h"

namespace morvane {
namespace {

class Social : public MenuTest {
protected:
    Social() { OpenMenu(); }

    void AwaitGift(int index) {
        // Starts half a second short of the due time and runs one second, so the gift falls due
        // through the normal update and not by being set directly.
        ParaSocial::timeCountNow = static_cast<float>(ParaSocial::TIME_GIFT.at(index)) - 0.5f;
        game.Wait(1.0f);
    }

    void CloseAdvert() {
        game.Wait(6.0f);
        // An advert may already be gone after the six seconds, so it is closed only if it is still
        // up.
        if (Driver::IsActive("advertClose")) game.Tap("advertClose");
        game.Wait(0.2f);
    }

    static std::array<int, 3> Balances() {
        return {Constants::GetCoin(), Constants::GetCrystal(), Constants::GetEnergy()};
    }
};

TEST_F(Social, PaysEachGiftOfTheCycleOnceAndStartsOver) {
    // Gold, crystals and energy, in the order that Balances returns them.
    constexpr std::array<int, 3> kPaid[] = {{0, 3, 0},    {0, 0, 20}, {1000, 0, 0},
                                            {1000, 3, 0}, {0, 0, 30}, {0, 5, 30}};
    game.TapWhenReady("btnGift");
    for (int gift = 0; gift <= ParaSocial::NUMBER_GIFT; ++gift) {
        const std::string claim = fmt::format("btGift{}", gift);
        EXPECT_FALSE(Driver::IsActive(claim));
        AwaitGift(gift);
        EXPECT_TRUE(Driver::IsActive("giftBadge"));
        // The balances start from zero for each gift, so what is read afterwards is exactly what
        // this gift paid.
        SetBalances(0, 0);
        Constants::SetEnergy(0);

        game.TapWhenReady(claim);
        // Claims the same gift again behind the button, and below reports the advert's end once
        // more. Neither may pay a second time.
        ReceiveEvent::mIns->btRcveiveGift(gift);
        CloseAdvert();
        ReceiveEvent::mIns->mmmGetAdsFull();
        EXPECT_EQ(Balances(), kPaid[gift]) << gift;
        game.TapWhenReady("mBtnOk");
    }
    EXPECT_EQ(TextOf("mTextDes"), "30 ENERGIES, 5 CRYSTALS RECEIVED !");
    game.Wait(2.0f);
    // After gift 5 the cycle is back at 0, while the count for the day stays at 6.
    EXPECT_EQ(ParaSocial::giftNumberOfTime, 0);
    EXPECT_EQ(Constants::onlineGiftOpenedToday, 6);
    EXPECT_FALSE(Driver::IsActive("bgReceived"));
}

TEST_F(Social, TheWaitsCountOnlyRunningTimeAndSurviveARelaunch) {
    Constants::SetCountSpin(0);
    game.Frame();
    EXPECT_EQ(TextOf("txtTimeSpin"), "09:59");
    ParaSocial::timeCountNowSpin = 590.0f;
    ParaSocial::timeCountNow = 50.0f;
    // The hour spent closed must not count towards either wait. The stored gift index is set to 6,
    // one past the last gift, and has to come back as 0.
    game.Relaunch(3600.0, [] { Settings::SetInt("gnt", 6); });
    game.Frame();
    EXPECT_NEAR(ParaSocial::timeCountNow, 50.0f, 0.1f);
    EXPECT_EQ(ParaSocial::giftNumberOfTime, 0) << "an index outside the table";
    // The spin wait is 600 seconds, and 590 + 9.5 falls just short of it.
    game.Wait(9.5f);
    EXPECT_EQ(Constants::GetCountSpin(), 0);
    // Over 700 seconds a second full wait would fit, yet the count stays at 1: waiting stops while
    // a spin is in hand.
    game.Wait(700.0f);
    EXPECT_EQ(Constants::GetCountSpin(), 1);
    EXPECT_EQ(TextOf("txtTimeSpin"), "");
}

TEST_F(Social, DoubleGoldRunsDownWhileTheGameIsClosed) {
    Constants::isX2Coin = true;
    Constants::currentTimeX2Coin = 100.0f;
    game.Relaunch(60.0);
    game.Wait(1.0f);
    EXPECT_TRUE(Constants::isX2Coin);
    // 100 less 60 closed and 1 running leaves 39. The tolerance allows for the time the relaunch
    // itself takes.
    EXPECT_NEAR(Constants::currentTimeX2Coin, 39.0f, 1.1f);

    // A clock set back adds nothing, and setting it forward again takes nothing.
    game.Relaunch(-24 * 3600.0);
    game.Wait(1.0f);
    EXPECT_NEAR(Constants::currentTimeX2Coin, 38.0f, 1.1f);
    game.Relaunch(24 * 3600.0);
    game.Wait(1.0f);
    EXPECT_TRUE(Constants::isX2Coin);
    EXPECT_NEAR(Constants::currentTimeX2Coin, 37.0f, 1.1f);

    game.Relaunch(50.0);
    game.Wait(1.0f);
    EXPECT_FALSE(Constants::isX2Coin);
    // About 37 seconds were left and 50 passed, so the time ends at 0 and not below it.
    EXPECT_EQ(Constants::GetTimeX2Coin(), 0.0f);
}

TEST_F(Social, OffersAVideoOnlyForASmallShortfallAndPaysWhenItIsWatched) {
    SocialController& hub = *SocialController::instance;
    // Energy is 0 in this test, so the amount set here is the whole shortfall. 15 is too much for
    // a video and 14 still gets one.
    const auto offer = [&hub](int energy) {
        hub.energyEnough = energy;
        hub.SetInfoEnough(RewardedAdsType::ENERGY_ENOUGH);
        hub.panelEnoughRecommend->SetActive(true);
    };
    Constants::SetEnergy(0);
    offer(15);
    EXPECT_FALSE(Driver::IsActive("btnVideoEnough"));

    offer(14);
    game.TapWhenReady("btnVideoEnough");
    game.TapWhenReady("advertClose");
    // Waits long enough that a reward arriving late would be noticed.
    game.Wait(25.0f);
    EXPECT_EQ(Constants::GetEnergy(), 0) << "closed early";

    offer(14);
    game.TapWhenReady("btnVideoEnough");
    CloseAdvert();
    EXPECT_EQ(Constants::GetEnergy(), 5);
}

using SocialInBattle = BattleTest;

TEST_F(SocialInBattle, DecliningEnergyForARetryLeadsToAMenuInWhichTimeRuns) {
    Enter(2);
    Constants::SetEnergy(0);
    game.TapWhenReady("btpause");
    game.TapWhenReady("retry");
    Controller().OkPopupNotEnough();
    EXPECT_TRUE(Driver::Shows("5 ENERGIES PACKAGE"));
    game.TapWhenReady("panelEnoughRecommendClose");
    game.Until("Menu");
    // The battle is left while paused, and the menu would not run normally if it inherited that
    // time scale.
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(Social, TheFriendsPanelUnpacksScoresAndMovesThePlayerUp) {
    Scenes::Load("LeaderboardDebug");
    ParaSocial::checkLeaderBoardSpecial = true;
    ParaSocial::rankCurrPlayer = 2;
    game.TapWhenReady("btnFriends");
    HandlePanelLeaderBoard& panel = *HandlePanelLeaderBoard::instance;
    const auto unpacked = [&panel](int row, int score) {
        ItemLeaderboardFb& item = *panel.listItem[row];
        item.SetInfo({.score = score});
        return fmt::format("{} {} {}", item.score, item.level, item.idPlane);
    };
    // A score is read as three pairs of digits. 123456 gives 12, 34 and 56, while 1234 is too
    // short and gives zeros throughout.
    EXPECT_EQ(unpacked(0, 1234), "00 00 00");
    EXPECT_EQ(unpacked(2, 123456), "12 34 56");

    game.Wait(3.1f);
    // A reference, so the later check sees where the row is by then.
    const SceneObject& own = panel.listItem[2]->Object();
    // The player's row, 2, has risen to the first place and the former first row has moved down
    // one. Closing the panel puts the player's row back.
    EXPECT_EQ(own.LocalPosition(), panel.listPositionItem[0]);
    EXPECT_EQ(panel.listItem[0]->Object().LocalPosition(), panel.listPositionItem[1]);
    game.Tap("friendsPanelClose");
    EXPECT_EQ(own.LocalPosition(), panel.listPositionItem[2]);
}

}  // namespace
}  // namespace morvane
