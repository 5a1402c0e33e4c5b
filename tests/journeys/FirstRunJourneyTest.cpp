/*
 * Plays a new player's first level through the real screens and checks which tutorial hints show,
 * in what order, and that level 2 opens afterwards. A pilot flies or idles through the level while
 * the hints are sampled after each step, and both finishing and skipping the tutorial end in the
 * same check of the menu and map.
 */
#include <gmock/gmock.h>

#include "driver/Pilot.h"
#include "support/FirstRun.h"

namespace morvane {
namespace {

using Script = TutorialManager;

// Plays level 1 to its end, and lists the hints in the order of their showing.
std::vector<int> FlyTutorial(FirstRun& game, Pilot pilot) {
    std::vector<int> shown;
    int last = -1;
    const auto watch = [&] {
        int now = -1;
        for (int hint = 0; hint < Script::kHints; ++hint) now = FirstRun::Showing(hint) ? hint : now;
        // The exchange stores the current hint and yields the previous one, so a hint that stays
        // up for many steps is listed once. Samples of -1, 0, 0, -1, 1 list 0 and 1.
        if (now != std::exchange(last, now) && now >= 0) shown.push_back(now);
    };
    // The limit is in unscaled time, so it still runs out if the game's time is slowed or stopped.
    // The hints are sampled after the pilot's step.
    for (const double end = Time::UnscaledNow() + 240; Driver::Scene() == "GamePlay"; watch()) {
        if (Time::UnscaledNow() > end) throw StepFailure("level 1 never ends");
        pilot.Step(game);
    }
    return shown;
}

void ExpectLevelTwoOpens(FirstRun& game) {
    game.Until("Menu");
    EXPECT_EQ(Constants::GetLevelCompleted(), 1);
    EXPECT_EQ(Constants::GetLevelStar(0), 3);
    game.Wait(2.0f);
    EXPECT_FALSE(HintWaits());
    game.TapWhenReady("fight");
    game.Until("SelectLevel");
    game.TapWhenReady("level2");
    game.TapWhenReady("btnFight");
    game.Until("GamePlay");
    EXPECT_EQ(Constants::currentLevel, 2);
}

// The match is exact: a hint that is left out, repeated or out of order fails it.
const auto kEveryHintOnce = testing::ElementsAre(Script::kSteering, Script::kWingman, Script::kMissiles,
                                                 Script::kBoss, Script::kFarewell);

TEST(FirstRunJourney, LeadsFromAnEmptySaveToAWonLevelTwo) {
    FirstRun game;
    game.EnterBattle();
    const int missiles = Constants::GetRocket();
    EXPECT_THAT(FlyTutorial(game, Pilot(Skill::Casual())), kEveryHintOnce);
    EXPECT_EQ(Constants::GetRocket(), missiles);

    ExpectLevelTwoOpens(game);
    Pilot pilot(Skill::Expert());
    while (!Constants::won && !Constants::isSaveMe && Time::UnscaledNow() < 600) pilot.Step(game);
    game.WaitUntil([] { return Driver::IsActive("winResult"); }, "the result");
    EXPECT_EQ(Constants::GetLevelCompleted(), 2);
}

TEST(FirstRunJourney, SkippingOpensLevelTwoAsWell) {
    FirstRun game;
    game.EnterBattle();
    game.IdleUntil(Script::kSteering);
    game.TapWhenReady("hintOk");
    // Skipping has to earn what playing does, as the shared check wants level 1 completed with
    // three stars.
    game.TapWhenReady("btnSkipTutorial");
    ExpectLevelTwoOpens(game);
}

TEST(FirstRunJourney, EndsForAPlayerWhoOnlyAnswersTheHintsWhereverTheCraftIsLeft) {
    for (const Vec2 parked :
         {Vec2(0, 0), Vec2(-230, -130), Vec2(230, -130), Vec2(230, 380), Vec2(-30, 390)}) {
        SCOPED_TRACE(testing::Message() << parked.x << ", " << parked.y);
        FirstRun game;
        game.EnterBattle();
        game.IdleUntil(Script::kSteering);
        game.TapWhenReady("hintOk");
        game.Drag({0, 0}, parked, 0.1f);
        // The steering hint is answered before the watch begins, so the list starts at the
        // wingman.
        EXPECT_THAT(
            FlyTutorial(game, Pilot(Skill::Idle())),
            testing::ElementsAre(Script::kWingman, Script::kMissiles, Script::kBoss, Script::kFarewell));
        EXPECT_EQ(Constants::GetLevelCompleted(), 1);
    }
}

}  // namespace
}  // namespace morvane
