/*
 * Plays battles to their end and checks what follows: quests judged, progress stored, panels
 * shown, rewards paid and the offer to revive. Each test enters a level through the fixture, sets
 * the shared figures in Constants or ends the battle, and then waits in game time, because results
 * and panels come with a delay. Modes such as endless and online are set before Enter, so that the
 * battle starts in them. What was stored is read back through Constants or through the Settings
 * keys.
 */
#include "battle/BattleEnd.h"
#include "battle/results/KESHAdsRewards.h"
#include "battle/results/QuestController.h"
#include "battle/results/SaveMePanelControl.h"
#include "battle/results/WinControl.h"
#include "platform/widgets/Text.h"
#include "support/BattleTest.h"

namespace morvane {
namespace {

using ResultsTest = BattleTest;

TEST_F(ResultsTest, EachQuestRuleIsJudgedAgainstTheBattle) {
    Enter(2);
    // The figures are chosen to sit on the limits of the cases: 2 rockets, 8 hits of 10 for a
    // share of 0.8, and half the energy. A quest that asks for exactly that much is met; 3
    // rockets, 0.9 or 0.501 are not.
    Constants::useRocket = 2;
    Constants::currentTotalEnemy = 10;
    Constants::totalHit = 8;
    // Craft 7 is the one that "with evilwings" asks for, so "with starfall" has to fail.
    Constants::currentPlane = 7;
    Craft().energy = static_cast<float>(Constants::energyPlane) / 2.0f;

    const std::pair<Quest, bool> cases[] = {
        {{.require = 2, .detail = "with missile"}, true},
        {{.require = 3, .detail = "with missile"}, false},
        {{.detail = "without missile"}, false},
        {{.detail = "without nuke bomb"}, true},
        {{.require = 1, .detail = "with save me"}, false},
        {{.detail = "with HP", .index = 0.5f}, true},
        {{.detail = "with HP", .index = 0.501f}, false},
        {{.detail = "with enemy", .index = 0.8f}, true},
        {{.detail = "with enemy", .index = 0.9f}, false},
        {{.detail = "with evilwings"}, true},
        {{.detail = "with starfall"}, false},
        {{.detail = "without luck"}, false},
    };
    QuestController& judge = *QuestController::instance;
    for (const auto& [quest, met] : cases) {
        // A met quest leaves its key behind, and without this the next unmet case would look met.
        Settings::DeleteKey("ClaimQuest2-1");
        judge.quest.listQuest = {quest};
        judge.SaveQuest(1, quest.detail);
        EXPECT_EQ(Settings::HasKey("ClaimQuest2-1"), met) << quest.detail;
    }
}

TEST_F(ResultsTest, TheTutorialIsStoredWithThreeStarsAndEndsInTheMenu) {
    Enter(1);
    Controller().SkipTotorialClick();
    game.WaitUntil([] { return Constants::won; }, "the win");
    game.Wait(0.1f);
    EXPECT_EQ(Constants::GetLevelCompleted(), 1);
    // Stars are indexed from zero, so level 1 is entry 0.
    EXPECT_EQ(Constants::GetLevelStar(0), 3);
    game.Until("Menu");
}

TEST_F(ResultsTest, AnEndlessBattleLeavesTheBorrowedLevelAlone) {
    LoadJsonQuest::instance->quest.listQuest = {
        {.name = "Win", .reward = 9, .rewardInfo = "gold", .detail = "tutorial"}};
    Constants::isEnless = 1;
    Enter(10);
    EXPECT_TRUE(Driver::Shows("Endless"));
    Constants::AddScore(500);
    Win();
    game.Wait(5.0f);
    // The last key names level 10, the one that the endless battle borrowed.
    for (const char* key : {"lc", "ls9", "hs9", "ths", "ClaimQuest10-1"})
        EXPECT_EQ(Settings::GetInt(key), 0) << key;
}

TEST_F(ResultsTest, ClearingAnOnlineMatchOpensNoResult) {
    Constants::isplayonline = 1;
    Enter(8);
    Constants::won = true;
    game.Wait(8.0f);
    EXPECT_FALSE(Driver::IsActive("winResult"));
    EXPECT_EQ(Constants::GetLevelCompleted(), 0);
}

TEST_F(ResultsTest, TheFirstEndingStandsAndNoEnemiesMakeAShareOfZero) {
    Enter(2);
    // With no enemies the share of kills would divide by zero; the panel has to read 0.0%.
    Constants::currentTotalEnemy = 0;
    ASSERT_TRUE(BattleEnd::Lose());
    game.Frame();
    EXPECT_FALSE(BattleEnd::Win());
    game.Wait(7.0f);
    EXPECT_TRUE(Driver::IsActive("loseResult"));
    EXPECT_FALSE(Driver::IsActive("winResult"));
    EXPECT_EQ(Constants::loseCount, 1);
    EXPECT_TRUE(Driver::Shows("0.0%"));
}

TEST_F(ResultsTest, TheMeterSwingsThroughItsZonesAndItsRewardIsPaidOnce) {
    Enter(2);
    Constants::mGoldGetInGame = 100;
    Constants::mCrystalGetInGame = 2;
    Win();
    std::vector<int> swing{KESHAdsRewards::mIns->xAds};
    for (int frame = 0; frame < 90; ++frame) {
        game.Frame();
        // Only changes are noted, so the expected list doesn't depend on how many frames each zone
        // lasts.
        if (KESHAdsRewards::mIns->xAds != swing.back()) swing.push_back(KESHAdsRewards::mIns->xAds);
    }
    ASSERT_EQ(swing, (std::vector{2, 3, 4, 3, 2, 3, 4}));

    const int gold = Constants::GetCoin();
    const int crystals = Constants::GetCrystal();
    // The meter stopped at 4 and no frame has passed since. The payment is three more shares, 3 x
    // 100 gold and 3 x 2 crystals, and the second call must add nothing.
    WinControl::instance->mmmAdsCompleted();
    WinControl::instance->mmmAdsCompleted();
    EXPECT_EQ(Constants::GetCoin(), gold + 300);
    EXPECT_EQ(Constants::GetCrystal(), crystals + 6);
}

TEST_F(ResultsTest, ALateAdvertRewardRevivesNobody) {
    Enter(2);
    Die();
    // The two waits lie on either side of the offer's ten seconds: 9.8 s and 10.1 s.
    game.Wait(9.8f);
    EXPECT_FALSE(Constants::lose);
    game.Wait(0.3f);
    EXPECT_TRUE(Constants::lose);

    Controller().saveMePanel->Get<SaveMePanelControl>().mmmRevival();
    EXPECT_FALSE(Craft().Object().Active());
    EXPECT_EQ(Constants::countSaveMe, 0);
}

TEST_F(ResultsTest, TheReviveOfferWaitsBehindAnotherWindowWithNoPausePanelOverIt) {
    Enter(2);
    Die();
    game.Wait(3.0f);
    const Text& timer = *Controller().saveMePanel->Get<SaveMePanelControl>().timer;
    ASSERT_EQ(timer.GetText(), "6");

    // Time in the background must not count. The 3 s before it and the 6.5 s after make 9.5 s,
    // still within the offer; another 0.7 s goes past its end.
    game.Background(15.0f);
    EXPECT_EQ(timer.GetText(), "6");
    EXPECT_TRUE(Driver::CanTap("saveMePanel/save"));
    EXPECT_FALSE(Driver::IsActive("pausePanel"));
    game.Wait(6.5f);
    EXPECT_FALSE(Constants::lose);
    game.Wait(0.7f);
    EXPECT_TRUE(Constants::lose);
}

}  // namespace
}  // namespace morvane
