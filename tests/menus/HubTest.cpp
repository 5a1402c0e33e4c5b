/*
 * Drives the hangar menu through a simulated game and checks what the player sees against what is
 * stored. Input goes in as taps, drags and back keys or as direct calls on Menu(); game.Wait and
 * game.Until then let frames pass, and results are read from scene objects, Constants and
 * Settings. Crafts are counted in two ways: Table(n), the page names and currentPlane start at 1,
 * while the lock, level and card setters of Constants take an index from 0, so craft 12 is index
 * 11. State set before OpenMenu or a relaunch is there when the menu starts; state set later may
 * need a refresh.
 */
#include "core/tables/LoadJson.h"
#include "menus/hangar/ScrollSnapRect.h"
#include "platform/scene/Scenes.h"
#include "support/MenuTest.h"
#include "ui/effects/EffPaths.h"

namespace morvane {
namespace {

using HubTest = MenuTest;

// The satellite runs its course from the first point to the last, and then starts it again.
TEST_F(HubTest, TheHangarsSatelliteCrossesTheSkyAndComesRoundAgain) {
    OpenMenu();
    const SceneObject& satellite = Driver::Object("satellite");
    const auto& course = satellite.Get<EffListMove>();
    ASSERT_EQ(course.arrPos.size(), 3U);
    const Vec2 from = course.arrPos[0];
    const float crossing = glm::distance(from, course.arrPos[1]) / course.mSpeed;
    // A lap is both legs at the same speed; the jump from the third point back to the first adds
    // no time.
    const float lap = crossing + glm::distance(course.arrPos[1], course.arrPos[2]) / course.mSpeed;

    const Vec2 before = satellite.LocalPosition();
    game.Wait(1.0f);
    // In one second the satellite covers mSpeed units, with a tolerance of one unit.
    EXPECT_NEAR(glm::distance(before, satellite.LocalPosition()), course.mSpeed, 1.0f);
    game.Wait(lap);
    // By now a lap and one second have passed since before was read, so a satellite that started
    // again is about one second of travel further on than before. The bound allows two seconds of
    // travel, and the next check wants it on the left half of the screen.
    EXPECT_LT(glm::distance(from, satellite.LocalPosition()),
              glm::distance(from, before) + 2 * course.mSpeed);
    EXPECT_LT(satellite.LocalPosition().x, 0.0f);
}

TEST_F(HubTest, TheLoadingScreensSparkCirclesTheEmblem) {
    OpenMenu();
    game.Tap("fight");
    game.Until("SelectLevel");
    game.TapWhenReady("level1");
    game.TapWhenReady("btnFight");
    game.WaitUntil([] { return Driver::Scene() == "Loading"; }, "the loading screen");
    std::vector<float> angles;
    for (int frame = 0; frame < 3; ++frame) {
        game.Frame();
        // An ASSERT, because once the scene changes there is no spark left to look up.
        ASSERT_EQ(Driver::Scene(), "Loading");
        const SceneObject& spark = Driver::Object("spark");
        const auto& circle = spark.Get<EffCircleMove>();
        EXPECT_NEAR(glm::distance(spark.LocalPosition(), circle.mPosCenter), circle.mRadius, 0.01f);
        angles.push_back(circle.mAngleCur);
    }
    // Only neighbouring frames are compared, and only for a difference, so the check holds for
    // either direction and when the angle wraps round.
    EXPECT_NE(angles[0], angles[1]);
    EXPECT_NE(angles[1], angles[2]);
}

TEST_F(HubTest, TheCountdownShowsOnlyBelowFullEnergy) {
    OpenMenu();
    // 125 seconds are 2 minutes and 5 seconds, hence 02:05 with both parts padded to two digits.
    Menu().UpdateTxtCounter(125);
    EXPECT_TRUE(Driver::Shows("02:05"));
    // 100 is full energy, so UpdateText has to hide the counter that was just filled.
    Constants::SetEnergy(100);
    Menu().UpdateText();
    EXPECT_FALSE(Driver::IsActive("txtCounter"));
}

TEST_F(HubTest, EveryHangarScreenClosesOnTheBackKeyAndThenItAsksToQuit) {
    OpenMenu();
    for (const char* button : {"upgrade", "btnRank", "btnInfo", "btnSetting", "btnRefill", "btnDetail"}) {
        SCOPED_TRACE(button);
        game.Tap(button);
        game.Wait(0.3f);
        // An open screen has to cover the fight button; being able to tap it again after the back
        // key is the proof that the screen has closed.
        EXPECT_FALSE(Driver::CanTap("fight"));
        game.Back();
        EXPECT_TRUE(Driver::CanTap("fight"));
    }
    game.Back();
    game.Back();
    game.TapWhenReady("yesQuit");
    EXPECT_TRUE(Driver::HasQuit());
}

TEST_F(HubTest, TheBackKeyClosesOnePanelAPressInItsFixedOrder) {
    OpenMenu();
    game.Tap("btnSetting");
    game.TapWhenReady("cloudSave");
    // The popup is switched on directly, so that three layers are open at once: this one, the
    // notice raised by cloudSave and the settings panel.
    Menu().popupUnlockPlane->SetActive(true);
    const std::vector<std::string> order{"popupUnlockPlane", "KESHNotify", "panelSetting"};
    for (auto next = order.begin(); next != order.end(); ++next) {
        // Everything from next onwards must still be open: three layers before the first press,
        // two before the second, one before the third. A press that closed two layers would fail
        // here on the following pass.
        EXPECT_TRUE(std::all_of(next, order.end(), Driver::IsActive)) << *next;
        game.Back();
        EXPECT_FALSE(Driver::IsActive(*next)) << *next;
    }
}

TEST_F(HubTest, ALockedCraftCanNeitherFlyNorBeUpgraded) {
    OpenMenu(5);
    // All four buttons are tapped on a locked craft. The second of waiting afterwards gives a
    // wrongly started scene change time to show itself.
    for (const char* button : {"fight", "trialplay", "btnOnline", "upgrade"}) game.Tap(button);
    game.Wait(1.0f);
    EXPECT_EQ(Driver::Scene(), "Menu");
    EXPECT_FALSE(Driver::IsActive("LastUpgradeCanvas"));
    EXPECT_EQ(Toast(), "Unlock plane to Play!");
}

TEST_F(HubTest, EndlessIsFreeAndFliesTheChosenCraft) {
    OpenMenu(2);
    Constants::SetEnergy(0);
    game.Tap("trialplay");
    game.Until("GamePlay");
    EXPECT_EQ(Constants::isEnless, 1);
    EXPECT_EQ(Constants::currentLevel, 10);
    // The craft is at its first level, which is entry 0 of the upgrade table.
    EXPECT_EQ(Constants::attackPlane, Table(2).upgrade[0].attack);
    EXPECT_EQ(Constants::GetEnergy(), 0);
}

TEST_F(HubTest, AFightJustBeforeTheCarouselResumesKeepsTheCraftThatWasShown) {
    game.Until("Menu");
    game.Wait(1.3f);
    // Called directly, so the press lands at this very moment, 1.3 seconds into the menu. The
    // craft handed on must be the one on show, number 1.
    Menu().FightClick();
    game.Until("SelectLevel");
    EXPECT_EQ(Constants::currentPlane, 1);
}

TEST_F(HubTest, FromTheMenusFirstFrameEveryButtonFliesTheCraftOfTheRememberedPage) {
    Constants::SetLockPlane(11, 1);
    Constants::SetLevelPlane(11, 8);
    // The key pu holds the remembered page as an index from 0, so 11 stands for page12 and
    // Table(12).
    Settings::SetInt("pu", 11);
    const std::pair<void (MenuEventListener::*)(), const char*> buttons[] = {
        {&MenuEventListener::FightClick, "SelectLevel"},
        {&MenuEventListener::trialClick, "GamePlay"},
    };
    for (const auto& [press, scene] : buttons) {
        SCOPED_TRACE(scene);
        // No further wait follows, because the label, the page position and the button must
        // already be right in the first frame in which the scene is Menu.
        game.WaitUntil([] { return Driver::Scene() == "Menu"; }, "the menu");
        EXPECT_TRUE(Driver::Shows(fmt::format("{} Lv.8", Table(12).name)));
        EXPECT_EQ(Driver::Object("page12").Position().x, 0);
        (Menu().*press)();
        game.Until(scene);
        EXPECT_EQ(Constants::currentPlane, 12);
        // Level 8 reads entry 7 of the upgrade table.
        EXPECT_EQ(Constants::attackPlane, Table(12).upgrade[7].attack);
        // Gives the second button a first frame of its own; the stored page, lock and level carry
        // over to it.
        game.Relaunch();
    }
}

TEST_F(HubTest, OnlyAFastLongSwipeTurnsThePageAndThePageIsRemembered) {
    OpenMenu(3);
    const struct {
        float distance, seconds;
        int craft;
    } swipes[] = {{-150, 0.5f, 3}, {-80, 0.2f, 3}, {-150, 0.2f, 4}, {-150, 0.2f, 5}, {150, 0.2f, 4}};
    for (const auto& swipe : swipes) {
        // The drag is centred on x = 0: a distance of -150 runs from 75 to -75.
        game.Drag({-swipe.distance / 2, 130}, {swipe.distance / 2, 130}, swipe.seconds);
        game.Wait(1.0f);
        EXPECT_EQ(Constants::currentPlane, swipe.craft);
        EXPECT_EQ(Driver::Object(fmt::format("page{}", swipe.craft)).Position().x, 0);
    }
    game.Relaunch();
    game.Until("Menu");
    game.Wait(1.6f);
    EXPECT_EQ(Constants::currentPlane, 4);
}

TEST_F(HubTest, ThePromotionLeadsToTheFineCraftThatIsStillLocked) {
    Constants::SetLevelCompleted(20);
    // Unlocks craft 11, which leaves craft 12 as the one for the promotion to show.
    Constants::SetLockPlane(10, 1);
    OpenMenu();
    EXPECT_FALSE(Driver::CanTap("prevButton"));
    game.Tap("promotion");
    EXPECT_EQ(Constants::currentPlane, 12);
    // The arrows mark the ends of the row: no previous page at the start, no next page at craft
    // 12.
    EXPECT_TRUE(Driver::CanTap("prevButton"));
    EXPECT_FALSE(Driver::CanTap("nextButton"));
}

TEST_F(HubTest, NoUnlockGoesAheadUnpaidOrChargesTwice) {
    OpenMenu(3);
    const PlaneInfo& craft = Table(3);
    const auto gold = static_cast<int>(craft.cost);
    const auto crystals = static_cast<int>(craft.cost_gems);
    // Calls the handlers directly, so nothing but their own checks stands between the call and the
    // purchase.
    const auto tryEveryWay = [] {
        Menu().YesBuy();
        Menu().BuyPlanegemsClick();
        Menu().BuyPlaneClick();
    };
    const auto wallet = [] {
        return std::array{Constants::GetCoin(), Constants::GetCrystal(), Constants::GetCardCollectPlane(2)};
    };

    for (const int owned : {0, 1}) {
        // Two separate reasons to refuse. A craft not owned is one short in gold, crystals and
        // cards; an owned one finds exactly the full price in each, so only the ownership can stop
        // the charge.
        const int spare = owned ? 0 : -1;
        Constants::SetLockPlane(2, owned);
        SetBalances(gold + spare, crystals + spare);
        Constants::SetCardCollectPlane(2, craft.rank[0].cardRequire + spare);
        const auto before = wallet();
        tryEveryWay();
        EXPECT_EQ(wallet(), before);
        EXPECT_EQ(Constants::GetLockPlane(2), owned);
    }
}

TEST_F(HubTest, RefillsGetDearerAndStopAtFullEnergy) {
    OpenMenu();
    game.Tap("btnRefill");
    // The price follows the number of refills already bought: two at 10, four at 20, four at 40,
    // and the eleventh at 60.
    for (const int price : {10, 10, 20, 20, 20, 20, 40, 40, 40, 40, 60}) {
        EXPECT_EQ(TextOf("btnEnegry/caption"), std::to_string(price));
        // The balance is exactly the price, so ending at 0 shows that the amount on the caption is
        // the amount taken.
        SetBalances(0, price);
        Constants::SetEnergy(80);
        game.TapWhenReady("btnEnegry");
        EXPECT_EQ(Constants::GetCrystal(), 0);
        EXPECT_EQ(Constants::GetEnergy(), 100);
    }
    // Enough crystals for the next refill but no room for the energy: the tap must cost nothing.
    SetBalances(0, 60);
    Constants::SetEnergy(100);
    game.Tap("btnEnegry");
    EXPECT_EQ(Toast(), "FULL ENERGY");
    EXPECT_EQ(Constants::GetCrystal(), 60);
    // Energy is still full here, yet the message is about crystals, so the balance is looked at
    // before the energy.
    SetBalances(0, 0);
    game.Tap("btnEnegry");
    EXPECT_TRUE(Driver::Shows("YOU DON'T HAVE ENOUGH CRYSTALS!"));
    // Only the eleven paid refills count; the two refused taps leave the number, and with it the
    // price, alone.
    EXPECT_EQ(Settings::GetInt("NumberBuyEnergy"), 11);
}

// The cards that craft 7 gets from one visit to the menu, when the drop table gives it that weight.
int CardsFromAVisit(Driver& game, int weight) {
    const int before = Constants::GetCardCollectPlane(6);
    Scenes::Load("Menu");
    // The table is changed after the load and before any frame runs. Craft 7 is the seventh
    // weight, and with a weight of 0 no craft can be drawn.
    LoadJson::instance->dropCard.stageList[1].dropCard = {0, 0, 0, 0, 0, 0, weight};
    game.Wait(2.2f);
    return Constants::GetCardCollectPlane(6) - before;
}

TEST(CardGiftTest, ComesOnceInEachWindowAndStaysDueWhileNoCraftIsEligible) {
    // Every hour is tried at its 59th minute: 7:59 and 10:59 give 10 cards, 17:59 and 19:59 give
    // 15, while 6:59, 11:59 and 20:59 lie outside both windows.
    for (const auto& [hour, cards] :
         {std::pair{6, 0}, {7, 10}, {10, 10}, {11, 0}, {17, 15}, {19, 15}, {20, 0}}) {
        SCOPED_TRACE(hour);
        Driver game({.now = {2027, 1, 4, hour, 59}});
        game.Until("Menu");
        // A visit without an eligible craft must not use up the window, or the next visit would
        // get nothing. The third visit shows that a gift does use it up.
        EXPECT_EQ(CardsFromAVisit(game, 0), 0);
        EXPECT_EQ(CardsFromAVisit(game, 100), cards);
        EXPECT_EQ(CardsFromAVisit(game, 100), 0);
    }
}

TEST_F(HubTest, ARestoreFromTheSettingsRefreshesTheMenuAndTheBattlesBoosters) {
    OpenMenu();
    SetBalances(4321, 0);
    Constants::SetLevelMissile(3);
    game.Tap("btnSetting");
    game.TapWhenReady("cloudSave");
    game.TapWhenReady("mBtnYes");
    // Overwrites what was just saved, so that 4321 and missile level 3 can only come back from the
    // cloud.
    SetBalances(0, 0);
    Constants::SetLevelMissile(1);
    game.TapWhenReady("cloudRestore");
    game.TapWhenReady("mBtnYes");
    game.Wait(0.1f);
    EXPECT_EQ(TextOf("txtCoin"), "4321");
    // Reads the plain field that battles use, not the stored level, so the restore has to refresh
    // this copy too.
    EXPECT_EQ(Constants::levelMissile, 3);
}

}  // namespace
}  // namespace morvane
