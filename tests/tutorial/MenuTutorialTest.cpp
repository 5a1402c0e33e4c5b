/*
 * Walks a new player through the guided taps "fight", "level1" and "btnFight", and checks when the
 * setting "TutorialFirst" turns to 1. Each test starts from a FirstRun of its own. A relaunch
 * within a test then shows what the game kept of the guide's progress.
 */
#include <gmock/gmock.h>

#include "core/tables/LoadJsonQuest.h"
#include "platform/storage/Settings.h"
#include "support/FirstRun.h"
#include "tutorial/TutorialController.h"

namespace morvane {
namespace {

// The back key changes nothing either.
void ExpectOnlyWayOn(FirstRun& game, std::string_view hint, const std::string& button) {
    // Waiting first and pressing back afterwards catches a hint that fades by itself as well as
    // one that the back key closes. ElementsAre takes the whole list, so a second button on offer
    // fails too.
    game.Wait(5.0f);
    game.Back();
    game.Wait(1.0f);
    EXPECT_TRUE(Driver::Shows(hint));
    EXPECT_THAT(Driver::Buttons(), testing::ElementsAre(button));
}

TEST(MenuTutorial, OffersOneButtonAtATimeAndIsNeverShownAgain) {
    FirstRun game;
    game.Until("Menu");
    ExpectOnlyWayOn(game, "Greetings CAPTAIN!", "fight");
    game.Tap("fight");
    game.Until("SelectLevel");
    ExpectOnlyWayOn(game, "Select the TUTORIAL stage.", "level1");
    game.Tap("level1");
    ExpectOnlyWayOn(game, "Press FIGHT to start!", "btnFight");
    // Read on both sides of the last tap with no wait between, so the mark has to come from that
    // tap and not from the battle that follows.
    EXPECT_EQ(Settings::GetInt("TutorialFirst"), 0);
    game.Tap("btnFight");
    EXPECT_EQ(Settings::GetInt("TutorialFirst"), 1);

    game.Relaunch();
    game.Until("Menu");
    game.Wait(1.0f);
    EXPECT_FALSE(Driver::Shows("Greetings"));
}

TEST(MenuTutorial, SurvivesAPlayerWhoHammersEachButton) {
    FirstRun game;
    // The condition does the tapping itself, so each poll may press up to three buttons before it
    // looks at the scene.
    const auto hammer = [&] {
        for (const char* button : {"fight", "level1", "btnFight"}) {
            if (Driver::CanTap(button)) game.Tap(button);
        }
        return Driver::Scene() == "GamePlay";
    };
    game.WaitUntil(hammer, "level 1");
    EXPECT_EQ(TutorialController::instance->stepFirst, 4);
    EXPECT_FALSE(Driver::IsActive("UITutorialController/panelDark"));
}

TEST(MenuTutorial, StartsOverAfterQuittingHalfWayAndEndsEvenWithoutEnergy) {
    FirstRun game;
    game.Until("Menu");
    game.TapWhenReady("fight");
    game.Until("SelectLevel");
    game.TapWhenReady("level1");

    // Two of the three taps are done and "btnFight" is not, so the guide has to begin again at its
    // greeting.
    game.Relaunch();
    game.Until("Menu");
    ExpectOnlyWayOn(game, "Greetings CAPTAIN!", "fight");
    game.Tap("fight");
    game.Until("SelectLevel");
    game.TapWhenReady("level1");
    // Ten more than the player owns, whatever that is, so the fight cannot be paid for. The guide
    // must still count as finished.
    LoadJsonQuest::instance->quest.energy = Constants::GetEnergy() + 10;
    game.TapWhenReady("btnFight");
    game.Wait(1.0f);
    EXPECT_EQ(Settings::GetInt("TutorialFirst"), 1);
    EXPECT_TRUE(Driver::CanTap("okNotEnough"));
    EXPECT_FALSE(Driver::CanTap("btnFight"));
}

TEST(MenuTutorial, NoneIsDueOnceALevelIsCompleted) {
    FirstRun game;
    game.Until("SplashScreen");
    for (const int completed : {1, 2, 3, 4}) {
        Constants::SetLevelCompleted(completed);
        EXPECT_FALSE(TutorialController::instance->CheckTutorial()) << completed;
    }
}

}  // namespace
}  // namespace morvane
