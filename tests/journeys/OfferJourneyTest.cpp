/*
 * Loses battles with a chosen amount of gold to bring up the timed craft offers, then buys them,
 * lets them run out or leaves through them. Losing at level 42 offers one craft and at level 46
 * the other, and both can be open at once on pages of the menu's popup. Time is moved by
 * relaunches and clock steps, so the tests depend on the order in which the offers were started.
 */
#include "core/Constants.h"
#include "platform/tasks/Waits.h"
#include "rewards/offers/PopupOfferController.h"
#include "support/BattleTest.h"
#include "ui/SoundController.h"

namespace morvane {
namespace {

class OfferJourneyTest : public BattleTest {
protected:
    static constexpr int kPhoenix = 10;
    static constexpr int kDarkBuster = 11;

    static PopupOfferController& Offers() { return *PopupOfferController::instance; }
    // Read from one offer, but the tests time both crafts' offers by it.
    static float Duration() { return Offers().levelOffer.at(DARK1)->time; }

    // Whether an offer comes up.
    bool LoseWith(int gold, int level) {
        // The gold is set before the battle and replaces what was there, so a second call also
        // undoes any spending. The three seconds give the offer time to come up over the result.
        Constants::SetCoin(gold);
        Enter(level);
        Lose();
        game.Wait(3);
        return Driver::IsActive("popupOffer");
    }

    // Needs an offer that is still running, as the button that opens the popup has to become
    // ready.
    void OpenInMenu() {
        Scenes::Load("Menu");
        game.Until("Menu");
        game.TapWhenReady("btnLevelOffer");
        game.Wait(0.5f);
    }
};

TEST_F(OfferJourneyTest, AResultScreenStoresTheCountersAndOffersARichPlayerACraftOnce) {
    EXPECT_FALSE(LoseWith(149999, 42));
    EXPECT_EQ(Settings::GetInt("gac2"), 1);
    EXPECT_EQ(Settings::GetInt("accg3"), 1);

    ASSERT_TRUE(LoseWith(450000, 42));
    game.TapWhenReady("buyPack");
    // Buys a second time, directly, after the button has already bought. The price of 200000 must
    // be taken once: 450000 leaves 250000, where a second charge would leave 50000.
    Offers().BuyPackage();
    EXPECT_EQ(Constants::GetLockPlane(kDarkBuster), 1);
    EXPECT_EQ(Constants::GetCoin(), 250000);
    game.Back();
    EXPECT_FALSE(Driver::IsActive("popupOffer"));
    EXPECT_TRUE(Driver::IsActive("loseResult"));
}

TEST_F(OfferJourneyTest, BuyMoreOnAResultScreenLeadsToTheMenusGoldShop) {
    // 180000 is enough to be offered the craft but short of its price of 200000, so the buy button
    // leads to the question whose yes opens the shop.
    ASSERT_TRUE(LoseWith(180000, 42));
    game.TapWhenReady("buyPack");
    game.TapWhenReady("mBtnYes");
    game.Until("Menu");
    game.Wait(1.5f);
    EXPECT_TRUE(Driver::CanTap("btnCloseGold"));
    EXPECT_EQ(Constants::GetCoin(), 180000);
    EXPECT_EQ(Constants::GetLockPlane(kDarkBuster), 0);
}

// A delayed step of the battle's own, which counts the frames in which the battle still runs.
class Ticker final : public Component {
public:
    int ticks = 0;

    void OnStart() override { Run(Count()); }

private:
    Task Count() {
        for (;;) {
            co_await NextFrame();
            ++ticks;
        }
    }
};

TEST_F(OfferJourneyTest, EveryWayOutOfABattleLeavesItBehindAlike) {
    Ref<Ticker> ticker;
    // The ticker hangs from the root of the current scene and goes with it, so it has to be
    // planted anew after entering each battle.
    const auto watch = [&ticker] {
        SceneObject& object = Scenes::Root().AddChild("ticker");
        ticker = object.Add<Ticker>();
        object.SetActive(true);
    };
    const auto expectLeft = [this, &ticker](std::string_view way, std::string_view scene = "Menu") {
        // From the press that leaves, the battle stands still until its scene goes.
        const int ticks = ticker->ticks;
        int last = ticks;
        game.WaitUntil(
            [&] {
                // Once the scene is gone the reference is empty and the count can't be read, so
                // the last reading is kept while it lives. A battle that ran on for even one frame
                // after the press makes it differ from the count at the start.
                if (ticker) last = ticker->ticks;
                return !ticker;
            },
            "the battle to go");
        EXPECT_EQ(last, ticks) << way;
        game.Until(scene);
        EXPECT_FALSE(Constants::won || Constants::lose) << way;
        EXPECT_EQ(Time::Scale(), 1.0f) << way;
        // The menu's music must be the one active track; a battle track left on fails here.
        for (int track = 0; track < std::ssize(SoundController::instance->listSound); ++track) {
            EXPECT_EQ(SoundController::instance->listSound[static_cast<std::size_t>(track)]->Active(),
                      track == SoundController::kMenuMusic)
                << way << ", track " << track;
        }
    };
    ASSERT_TRUE(LoseWith(180000, 42));
    watch();
    game.TapWhenReady("buyPack");
    game.TapWhenReady("mBtnYes");
    expectLeft("BUY MORE?");

    for (const char* button : {"loseResult/btnHome", "goUpgrade"}) {
        Enter(2);
        watch();
        Lose();
        game.TapWhenReady(button);
        expectLeft(button);
    }

    Enter(2);
    watch();
    Win();
    game.TapWhenReady("winResult/btnNextLevel");
    expectLeft("next level", "SelectLevel");

    Enter(2);
    watch();
    game.Tap("btpause");
    game.TapWhenReady("pausePanel/quit");
    game.TapWhenReady("quitPanel/yes");
    expectLeft("quit");

    // The battle still opens without energy, but the retry in its pause panel can't be paid for
    // and brings up the prompt.
    Constants::SetEnergy(0);
    Enter(2);
    watch();
    game.Tap("btpause");
    game.TapWhenReady("pausePanel/retry");
    game.TapWhenReady("okPopupNotEnough");
    game.TapWhenReady("panelEnoughRecommendClose");
    expectLeft("the energy prompt's close");
}

TEST_F(OfferJourneyTest, AnOfferThatRunsOutCannotBeBoughtAndTheOtherKeepsItsOwnTime) {
    ASSERT_TRUE(LoseWith(900000, 46));
    // The first offer has about 600 seconds left when the second starts, so the two run out at
    // different times.
    game.Relaunch(Duration() - 600);
    game.Until("Menu");
    ASSERT_TRUE(LoseWith(900000, 42));

    OpenInMenu();
    ASSERT_EQ(Offers().levelOfferPackage->craft, kPhoenix);
    // The first offer runs out while its popup is open. Buying then must cost nothing, and the
    // popup closes by itself.
    Clock::Advance(600);
    Offers().BuyPackage();
    EXPECT_EQ(Constants::GetCoin(), 900000);
    game.Wait(1.5f);
    EXPECT_FALSE(Driver::IsActive("popupOffer"));

    game.TapWhenReady("btnLevelOffer");
    EXPECT_EQ(Offers().levelOfferPackage->craft, kDarkBuster);
    // The second offer has used up only the 600 seconds or so since it began; the 20 allow for the
    // time spent in battle and menus.
    EXPECT_NEAR(Offers().restTime, Duration() - 600, 20);

    // Nor does the next result screen bring back an offer that ran out during the battle.
    Clock::Advance(Duration());
    // This moves past the second offer's end as well, so neither may come up, even for a player
    // with gold enough for both.
    EXPECT_FALSE(LoseWith(900000, 46));
    EXPECT_EQ(PopupOfferController::GetOfferActived(DARK1), OFFER_STATE::ACTIVED);
}

// A clock set back an hour. An offer left with ten minutes to run keeps those (to within the few minutes
// that the quit time is kept to), and the clock right again counts the real time since; one left after it
// had run out, with nothing looking at it since, stays over.
TEST_F(OfferJourneyTest, AClockSetBackPutsNoOfferOnSaleAgain) {
    constexpr float kQuitTimeSteps = 300;
    ASSERT_TRUE(LoseWith(900000, 42));
    game.Relaunch(Duration() - 600);
    game.Until("Menu");
    game.Relaunch(-3600);
    game.Until("Menu");
    OpenInMenu();
    EXPECT_LT(Offers().restTime, 600 + kQuitTimeSteps);
    // The hour taken off is given back with 300 seconds more, so of the 600 left at the first quit
    // 300 remain.
    game.Relaunch(3600 + 300);
    game.Until("Menu");
    OpenInMenu();
    EXPECT_NEAR(Offers().restTime, 300, 20);

    game.Relaunch();
    game.Until("Menu");
    // The 900 seconds outlast the 300 that remained, with the popup never opened, so setting the
    // clock back afterwards must not revive the offer.
    game.Wait(900);
    game.Relaunch(-3600);
    game.Until("Menu");
    game.Wait(0.5f);
    EXPECT_EQ(PopupOfferController::GetOfferActived(DARK1), OFFER_STATE::ACTIVED);
    EXPECT_FALSE(Driver::IsActive("btnLevelOffer"));
}

TEST_F(OfferJourneyTest, TheBuyButtonFollowsThePage) {
    ASSERT_TRUE(LoseWith(900000, 42));
    ASSERT_TRUE(LoseWith(900000, 46));
    OpenInMenu();
    game.TapWhenReady("nextOffer");
    game.TapWhenReady("buyPack");
    game.TapWhenReady("prevOffer");
    // One purchase at 200000 from 900000. Turning back the page must not buy anything, and the
    // button then sells the other craft at 300000, which leaves 400000.
    EXPECT_EQ(Constants::GetCoin(), 700000);
    game.TapWhenReady("buyPack");
    EXPECT_EQ(Constants::GetCoin(), 400000);
    EXPECT_EQ(Constants::GetLockPlane(kPhoenix), 1);
}

}  // namespace
}  // namespace morvane
