/*
 * Wins the boss battles of levels 23 and 38 in one running game with a craft at top level and
 * rank, then reads the achievement's progress off the screen opened from the menu.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "driver/Sortie.h"

namespace morvane {
namespace {

// The later levels call their bosses from the other spawner; the achievements count them all the same.
TEST(BossJourney, TheBossesOfLevels23And38CountForDestroyBosses) {
    Driver game;
    for (const int level : {23, 38}) {
        SCOPED_TRACE(level);
        Sortie{.level = level,
               .craft = 12,
               .craftLevel = MyPlaneController::kMaxLevel,
               .rank = Constants::kMaxRank}
            .Enter(game);
        Pilot pilot(Skill::Expert());
        ASSERT_EQ(Fight(game, pilot, kBattleTimeout).result, "won");
        game.TapWhenReady("winResult/btnHome");
        game.Until("Menu");
    }

    game.TapWhenReady("achivementButton");
    game.Wait(1.0f);
    game.Drag({0.0f, -250.0f}, {0.0f, 150.0f}, 0.5f);
    game.Wait(1.0f);
    const auto texts = Driver::Texts();
    // The progress is taken as the text right after the title, so two wins towards a target of
    // three read as "2/3". The assertion on the title has to come first, since std::next must not
    // step past the end.
    const auto row = std::ranges::find(texts, "Destroy bosses");
    ASSERT_NE(row, texts.end());
    EXPECT_EQ(*std::next(row), "2/3");
}

}  // namespace
}  // namespace morvane
