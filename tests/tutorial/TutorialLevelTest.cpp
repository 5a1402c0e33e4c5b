/*
 * Plays the tutorial battle and checks how its hints, steps, shooting, waves and skip button act
 * on one another. The fixture enters the battle before each of its tests, which then either idle
 * until a given hint shows or use AwaitWave, which answers the hints on the way. The skip test
 * makes a new FirstRun for each moment instead, because a skip wins the battle and ends it.
 */
#include <gmock/gmock.h>

#include "support/FirstRun.h"
#include "tutorial/AISupportController.h"
#include "tutorial/ReleasedWaves.h"

namespace morvane {
namespace {

using Script = TutorialManager;

class TutorialLevel : public testing::Test {
protected:
    TutorialLevel() { game.EnterBattle(); }

    // AnswerHint runs at each poll and comes first, so the wave is not looked at in a poll that
    // has just answered a hint.
    void AwaitWave(int wave) {
        game.WaitUntil([&] { return !AnswerHint(game) && ReleasedWaves() == wave; }, "the wave", 120.0f);
    }

    // A target that was hit is switched off but stays among the children, so an index keeps its
    // meaning throughout a test.
    static SceneObject& Target(std::size_t index) {
        return *FirstRun::Script().practiceTargets->Children()[index];
    }

    FirstRun game;
};

TEST_F(TutorialLevel, TargetsStopAtTheFirstHintAndEachOneShotIsAStep) {
    game.IdleUntil(Script::kSteering);
    // Half a minute without input shows that the hint neither goes away nor lets the craft fire.
    game.Wait(30.0f);
    EXPECT_FALSE(Craft().isFire);
    EXPECT_TRUE(Driver::IsActive("practiceTarget/target"));
    const Vec2 halted = Target(0).Position();

    game.Tap("hintOk");
    game.Wait(2.0f);
    EXPECT_EQ(Target(0).Position(), halted);
    EXPECT_FALSE(Driver::IsActive("practiceTarget/target"));
    EXPECT_EQ(game.Script().step, 2) << "none is hit without steering";

    // Lining up x is enough for a hit. Each of the three targets is worth one step, which takes
    // the count from 2 to 5.
    for (std::size_t i = 0; i < 3; ++i) {
        Craft().Object().SetPosition({Target(i).Position().x, -2.5f});
        game.WaitUntil([i] { return !Target(i).Active(); }, "a hit", 3.0f);
        EXPECT_FALSE(Craft().isFire);
    }
    game.Wait(2.0f);
    EXPECT_EQ(game.Script().step, 5);
    EXPECT_FALSE(Craft().isFire);
}

TEST_F(TutorialLevel, ATargetShotLateNeitherRepeatsAHintNorSilencesTheFight) {
    AwaitWave(1);
    game.Wait(3.0f);
    Craft().Object().SetPosition({Target(0).Position().x, -2.5f});
    game.IdleUntil(Script::kWingman);
    ASSERT_FALSE(Target(0).Active());
    EXPECT_EQ(Craft().level, 4);
    game.TapWhenReady("hintOk");

    Craft().Object().SetPosition({Target(1).Position().x, -2.5f});
    // Ends on either outcome, a pause for a hint or a craft fallen silent. The check below tells
    // them apart, so a silenced craft fails at once instead of using up the wait.
    game.WaitUntil([] { return Constants::isTutorialPause || !Craft().isFire; }, "the next hint");
    EXPECT_TRUE(FirstRun::Showing(Script::kMissiles));
}

TEST_F(TutorialLevel, TheBossHintIsAnsweredByItsButtonOrByAWeapon) {
    game.IdleUntil(Script::kBoss);
    EXPECT_EQ(Craft().level, 8);
    game.Tap("shield");
    EXPECT_TRUE(FirstRun::Showing(Script::kBoss));
    game.Tap("rocket");
    EXPECT_FALSE(FirstRun::Showing(Script::kBoss));
    EXPECT_FALSE(Constants::isTutorialPause);

    // Answering the hint does not bring the guns back; they stay silent until Constants::isFire is
    // set.
    EXPECT_FALSE(Craft().isFire);
    game.WaitUntil([] { return Constants::isFire; }, "the boss's attack");
    EXPECT_TRUE(Craft().isFire);
    EXPECT_TRUE(AISupportController::instance->isAttack);
}

TEST_F(TutorialLevel, TheCaptainFallsToTheBarrageAndIsAStep) {
    game.IdleUntil(Script::kMissiles);
    EXPECT_THAT(Driver::Buttons(), testing::UnorderedElementsAre("rocket", "btnSkipTutorial"));
    const int step = game.Script().step;
    game.Tap("rocket");
    game.Wait(10.0f);
    EXPECT_EQ(game.Script().step, step + 1);
}

TEST_F(TutorialLevel, TheWingmansFieldReturnsWhileItsWaveLastsAndHurtsTheSwarm) {
    AwaitWave(6);
    // Puts the next wave far off, so that this one lasts long enough for the field to come twice.
    WaveManager::instance->timeNextWave = 1000.0f;
    const auto fieldOn = [] { return AISupportController::instance->skillDestroy->Active(); };
    game.WaitUntil(fieldOn, "the field");
    const double first = Time::Now();
    // With the craft silent, the hits counted below are not its own.
    Craft().isFire = false;
    const int kills = Constants::totalHit;
    game.Wait(4.9f);
    EXPECT_FALSE(AISupportController::instance->isAttack);
    EXPECT_GE(Constants::totalHit - kills, 10);

    // The field must be down by now, 5.1 seconds after it came. Were it still up, the wait would
    // return at once and the difference would be near 5.1, not 9.5.
    game.Wait(0.2f);
    game.WaitUntil(fieldOn, "the field again");
    EXPECT_NEAR(Time::Now() - first, 9.5, 0.1);
}

TEST_F(TutorialLevel, TheCraftCannotBeWornDown) {
    AwaitWave(1);
    // Twenty blows of a tenth add up to about twice the full energy. The frame after each gives
    // the game its chance to respond before the next.
    for (int hit = 0; hit < 20; ++hit) {
        Craft().energy -= Craft().totalEnergy / 10;
        game.Frame();
    }
    EXPECT_FALSE(Constants::isSaveMe);
}

// Every few seconds of the script, and at each hint.
TEST(TutorialSkip, WinsFiveSecondsLaterFromAnyMoment) {
    // Time is taken from the unscaled clock, which a pause does not hold up. ASSERT needs a
    // function that returns void, and it leaves only this lambda, so the loops below still go on
    // to their next moment.
    const auto skip = [](FirstRun& game) {
        game.Tap("btnSkipTutorial");
        for (const double end = Time::UnscaledNow() + 4.9; Time::UnscaledNow() < end; game.Frame()) {
            ASSERT_FALSE(Constants::won || Constants::isTutorialPause || HintWaits());
        }
        // Together with the 4.9 seconds above this makes 5.1, just past the mark.
        game.Wait(0.2f);
        EXPECT_TRUE(Constants::won);
        game.Until("Menu", 8.0f);
        EXPECT_EQ(Constants::GetLevelCompleted(), 1);
    };
    for (const Script::Hint hint : {Script::kWingman, Script::kMissiles, Script::kBoss}) {
        SCOPED_TRACE(testing::Message() << "hint " << hint);
        FirstRun game;
        game.EnterBattle();
        game.IdleUntil(hint);
        skip(game);
    }
    // Tries 6, 10, 14 seconds and so on. There is no upper bound: the loop ends when the farewell
    // shows before the moment is due.
    for (double seconds = 6.0;; seconds += 4.0) {
        SCOPED_TRACE(testing::Message() << seconds << " s");
        FirstRun game;
        game.EnterBattle();
        const double due = Time::Now() + seconds;
        const auto over = [] { return FirstRun::Showing(Script::kFarewell); };
        game.WaitUntil([&] { return !AnswerHint(game) && (Time::Now() > due || over()); }, "the moment",
                       200.0f);
        if (over()) break;
        skip(game);
    }
}

}  // namespace
}  // namespace morvane
