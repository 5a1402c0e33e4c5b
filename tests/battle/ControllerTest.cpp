/*
 * Plays battles through the real interface and checks what the controller does around the
 * fighting: scenery and spawners, the header, items and their sale, quitting, the tutorial and the
 * pay for kill streaks. Most tests set the static counters and modes in Constants first and only
 * then enter a level, so that the battle starts with them. They then press buttons by name and
 * compare counters, balances, time scale and what is on show.
 */
#include "core/tables/LoadJsonUpgradeItem.h"
#include "online/OnlineManager.h"
#include "support/BattleTest.h"
#include "ui/effects/EffEntrances.h"

namespace morvane {
namespace {

using ControllerTest = BattleTest;

TEST_F(ControllerTest, TheLevelPicksTheThemeAndTheSpawner) {
    const struct {
        int level;
        const char* theme;
        // The cases sit on both sides of the change of spawner: 17 and 18 share a theme but not a
        // spawner, while 18 and 46 share a spawner but not a theme.
        const char* spawner;
    } cases[] = {{8, "meadow", "waveManagerNew"},
                 {17, "jungle", "waveManagerNew"},
                 {18, "jungle", "waveManager"},
                 {46, "zentorak", "waveManager"}};
    for (const auto& c : cases) {
        Load(c.level);
        EXPECT_TRUE(Driver::IsActive(c.theme)) << c.level;
        EXPECT_TRUE(Driver::IsActive(c.spawner)) << c.level;
        // Being unequal means that exactly one of the two spawners is active.
        EXPECT_NE(Driver::IsActive("waveManager"), Driver::IsActive("waveManagerNew")) << c.level;
    }
}

TEST_F(ControllerTest, TheHeaderDropsIntoPlaceEachTimeItIsShown) {
    Load(2);
    StopWaves();
    SceneObject& header = *GamePlayEventListener::instance->TopCanvas;
    const auto* entrance = header.TryGet<EffMoveRTDelay>();
    ASSERT_NE(entrance, nullptr);
    // The entrance's own end position is the reference, so moving the header in the layout doesn't
    // break the test.
    const Vec2 home = entrance->mPosEnd;
    for (int showing = 0; showing < 2; ++showing) {
        game.WaitUntil([&header] { return header.Active(); }, "the header");
        // Caught on its way down: it must still be more than 50 above its place, and 0.7 seconds
        // later exactly on it.
        EXPECT_GT(header.LocalPosition().y, home.y + 50.0f);
        game.Wait(0.7f);
        EXPECT_EQ(header.LocalPosition(), home);
        header.SetActive(false);
        // One frame passes while it is hidden, so that the next round sees a new showing with an
        // entrance of its own.
        game.Frame();
        header.SetActive(true);
    }
}

TEST_F(ControllerTest, EachItemCostsOneAndRefusesASecondPressUntilItEnds) {
    const auto& boosters = *LoadJsonUpgradeItem::instance;
    const struct {
        const char* button;
        const char* key;
        int seconds;
        bool (*running)();
    } items[] = {
        {"panelControl/rocket", "r", 10, [] { return Craft().fireRocket; }},
        {"panelControl/shield", "sh", boosters.upgradeShield.AtLevel(1).duration,
         [] { return Craft().shield->Active(); }},
        {"panelControl/support", "su", boosters.upgradeSupport.AtLevel(1).duration,
         [] { return Controller().supportPlane[0]->Active(); }},
    };
    // All three start at 5, so the first use must leave 4 and the second 3.
    Constants::totalRocketClick = Constants::totalShieldClick = Constants::totalSupportClick = 5;
    Enter(2);
    for (const auto& item : items) {
        SCOPED_TRACE(item.button);
        game.Tap(item.button);
        // The second press comes while the item runs and must cost nothing, hence 4 and not 3
        // below.
        game.Tap(item.button);
        EXPECT_EQ(Settings::GetInt(item.key), 4);
        // Brackets the end of the item: one of 10 seconds must still run after 9 and must stop
        // within 1 more.
        game.Wait(static_cast<float>(item.seconds) * 0.9f);
        EXPECT_TRUE(item.running());
        game.WaitUntil([&item] { return !item.running(); }, "its end",
                       static_cast<float>(item.seconds) * 0.1f);

        // At once: the first use's timer is still due, and must not cut this one short.
        game.Tap(item.button);
        game.Wait(1.0f);
        EXPECT_TRUE(item.running());
        EXPECT_EQ(Settings::GetInt(item.key), 3);
    }
}

TEST_F(ControllerTest, AnEmptyItemHaltsTheBattleAndSellsTenMore) {
    Constants::totalSupportClick = 0;
    // One crystal short of the price of 25, so the first purchase must fail, take nothing and
    // still let time run again.
    Constants::SetCrystal(24);
    Enter(2);

    game.Tap("panelControl/support");
    EXPECT_TRUE(Driver::Shows("YOU DON'T HAVE ENOUGH GALACTIC CREW"));
    EXPECT_EQ(Time::Scale(), 0.0f);
    game.TapWhenReady("buyItem");
    EXPECT_EQ(Constants::GetCrystal(), 24);
    EXPECT_EQ(Time::Scale(), 1.0f);

    Constants::SetCrystal(25);
    game.Tap("panelControl/support");
    game.TapWhenReady("buyItem");
    // The exact price leaves 0 crystals and 10 items; the press that opened the offer used up none
    // of them.
    EXPECT_EQ(Constants::GetCrystal(), 0);
    EXPECT_EQ(Constants::GetSupport(), 10);
}

TEST_F(ControllerTest, OnceTheBattleIsLostItsItemButtonsDoNothing) {
    // An empty item would normally open the offer and a stocked one would be used, so both kinds
    // are tried after the defeat. The 100 crystals would be enough to buy with.
    Constants::totalRocketClick = 0;
    Constants::totalShieldClick = Constants::totalSupportClick = 5;
    Constants::SetCrystal(100);
    Enter(2);
    Die();
    game.TapWhenReady("noSave");
    // The presses fall between the defeat's banner and its result panel, while the item buttons
    // can still be tapped.
    game.WaitUntil([] { return Driver::IsActive("missionLose"); }, "the banner");

    for (const char* button : {"panelControl/rocket", "panelControl/shield", "panelControl/support"}) {
        game.Tap(button);
        EXPECT_FALSE(Driver::IsActive("popupEnoughItem")) << button;
        EXPECT_EQ(Time::Scale(), 1.0f) << button;
    }
    EXPECT_EQ(Constants::totalShieldClick, 5);
    EXPECT_EQ(Constants::totalSupportClick, 5);
    // The crystals are compared only once the result is up, so a late purchase would show as well.
    AwaitPanel("loseResult");
    EXPECT_EQ(Constants::GetCrystal(), 100);
}

TEST_F(ControllerTest, TheQuitDialogSaysWhatQuittingLoses) {
    const struct {
        int endless, online;
        const char* warning;
    } battles[] = {{0, 0, "The score and the stars of this battle will be lost."},
                   {1, 0, "You keep the gold and crystals you picked up, but the run won't count as played."},
                   {0, 1, "Your bet of 1000 gold will be lost."}};
    // Must match the amount in the third warning, which the dialog fills in from the bet.
    OnlineManager::getInstance().beted = 1000;
    for (const auto& battle : battles) {
        SCOPED_TRACE(battle.warning);
        Constants::isEnless = battle.endless;
        Constants::isplayonline = battle.online;
        Enter(8);
        game.Tap("btpause");
        game.TapWhenReady("pausePanel/quit");
        // Compares addresses, so the battle's own warning must be on show and the other two must
        // not. Both loops therefore have to go by reference.
        for (const auto& other : battles) EXPECT_EQ(Driver::Shows(other.warning), &other == &battle);
        game.Tap("quitPanel/no");
    }
}

TEST_F(ControllerTest, TheTutorialsItemsAreFreeAndItCannotBePaused) {
    Constants::totalShieldClick = 0;
    Enter(1);
    // Called directly, without a press on the button: with a count of 0 the shield must still
    // start, and the count must not drop to -1.
    Controller().ShieldClick();
    EXPECT_TRUE(Craft().shield->Active());
    EXPECT_EQ(Constants::totalShieldClick, 0);

    game.Back();
    // Neither the back button nor a second in the background may open the pause panel.
    game.Background(1.0f);
    EXPECT_FALSE(Driver::IsActive("pausePanel"));
}

TEST_F(ControllerTest, AKillStreakPaysOnceForTenAndOnceMoreInEachRound) {
    Enter(2);
    // The scores are running totals: 10 pays 25 once, 20 pays 50 more, 30 and 61 pay nothing, and
    // a return to 10 after 61 pays 25 again, which makes 100.
    const std::pair<int, int> scoreAfterCoinAt[] = {{9, 0},   {10, 25}, {10, 25}, {20, 75},
                                                    {30, 75}, {61, 75}, {10, 100}};
    for (const auto& [streak, score] : scoreAfterCoinAt) {
        Constants::hit = streak;
        // The streak is set by hand and judged when a coin is added, so each case needs this call.
        Constants::AddCoin(1);
        EXPECT_EQ(Constants::lastscore, score) << streak;
    }
    EXPECT_TRUE(Driver::Shows("000 000 100"));
}

}  // namespace
}  // namespace morvane
