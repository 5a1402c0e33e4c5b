/*
 * Pins down the battle's plain rules, those that need neither an engine nor a level, with tables
 * of inputs and expected results. Most inputs lie on or right beside a threshold, so a limit moved
 * by one shows up as a failure.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/LevelTables.h"
#include "battle/effects/CoinEffControl.h"
#include "battle/results/CardDrop.h"
#include "battle/results/PopupWinControl.h"

namespace morvane {
namespace {

TEST(RulesTest, DifficultyRisesInSteps) {
    const std::pair<int, float> cases[] = {{20, 1.0f}, {21, 1.2f}, {29, 1.2f},
                                           {30, 1.5f}, {49, 1.8f}, {50, 2.0f}};
    for (const auto& [level, factor] : cases) EXPECT_EQ(DifficultyOfLevel(level), factor) << level;
}

TEST(RulesTest, EachStretchOfLevelsHasItsTracks) {
    const std::pair<int, std::set<int>> cases[] = {{8, {0, 1}},  {9, {2}},  {38, {3, 4}},
                                                   {39, {5, 6}}, {53, {7}}, {61, {}}};
    for (const auto& [level, tracks] : cases) {
        std::set<int> heard;
        // The pick can differ from battle to battle, so fifty draws gather the set. Level 61 has
        // no track and its set stays empty.
        for (int battle = 0; battle < 50; ++battle) {
            if (const auto track = PickBattleMusic(level)) heard.insert(*track);
        }
        EXPECT_EQ(heard, tracks) << level;
    }
}

TEST(RulesTest, ACoinsSizeFollowsItsRoll) {
    for (const auto& [roll, size] : {std::pair{39, 1}, {40, 2}, {80, 2}, {81, 3}}) {
        EXPECT_EQ(CoinEffControl::SizeForRoll(roll), size) << roll;
    }
}

TEST(RulesTest, TheDroppedCardIsTheFirstWhoseRunningWeightReachesTheRoll) {
    // The running weights are 0, 30, 30, 80, 80. Roll 0 must pass over the first craft, which has
    // no weight, 31 goes on to index 3, and 100, beyond the total, still gives the last craft that
    // has a weight.
    const std::vector weights{0, 30, 0, 50, 0};
    for (const auto& [roll, craft] : {std::pair{0, 1}, {30, 1}, {31, 3}, {100, 3}}) {
        EXPECT_EQ(DroppedCraft(weights, roll), craft) << roll;
    }
    EXPECT_EQ(DroppedCraft(std::vector{0, 0}, 50), 0);
}

TEST(RulesTest, StarsComeFromStarQuestsAndFromFewRevives) {
    const struct {
        // With two star quests revives no longer matter: both met after 9 revives earn 3 stars,
        // none met without a revive earns 1.
        int starQuests, met, revives, stars;
    } cases[] = {{0, 0, 0, 3}, {0, 0, 1, 2}, {0, 0, 5, 1}, {1, 1, 1, 3},
                 {1, 0, 1, 2}, {1, 0, 2, 1}, {2, 2, 9, 3}, {2, 0, 0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(PopupWinControl::StarsEarned(c.starQuests, c.met, c.revives), c.stars)
            << c.starQuests << " quests, " << c.met << " met, " << c.revives << " revives";
    }
}

}  // namespace
}  // namespace morvane
