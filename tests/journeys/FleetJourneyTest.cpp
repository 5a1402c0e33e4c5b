/*
 * Flies each craft through the same real level twice, at its lowest and its highest level, both
 * times at top rank. Ten seconds of flight come first, then the check that the craft's skill
 * works, and the same pilot then fights on to the result.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "craft/SkillRankController.h"
#include "driver/Driver.h"
#include "driver/Pilot.h"
#include "driver/Sortie.h"
#include "platform/widgets/Image.h"

namespace morvane {
namespace {

constexpr int kLevel = 2;

// Each craft, by its number, with the shipped tables and nothing to guard it.
class EveryCraft : public testing::TestWithParam<int> {};

TEST_P(EveryCraft, WinsARealLevelAtItsLowestAndHighestLevelWithItsRankSkill) {
    Driver game;
    for (const int craftLevel : {1, MyPlaneController::kMaxLevel}) {
        SCOPED_TRACE(fmt::format("at level {}", craftLevel));
        Sortie{.level = kLevel, .craft = GetParam(), .craftLevel = craftLevel, .rank = Constants::kMaxRank}
            .Enter(game);
        ASSERT_EQ(MyPlaneController::instance->level, craftLevel);

        // Without items, so that every kill is the craft's own.
        Pilot pilot(Skill::Expert());
        pilot.usesItems = false;
        pilot.Fly(game, 10.0f);
        pilot.LetGo(game);

        const SkillRankController& skill = *SkillRankController::instance;
        // The dereference relies on each craft in the range having a rank skill.
        const auto type = static_cast<std::size_t>(*SkillOfCraft(GetParam()));
        EXPECT_TRUE(skill.listSkill[type]->ActiveInScene());
        if (Driver::IsActive("skillButton")) game.Tap("skillButton");
        // A skill that gives gold or health shows in its own value; for the others the active
        // cooldown image is the sign.
        const bool passive = skill.extraGold > 0.0f || skill.hpSteal > 0.0f;
        EXPECT_TRUE(passive || skill.imgCd[type]->Object().Active()) << "the skill is at work";

        const BattleReport report = Fight(game, pilot, 180.0f);
        EXPECT_EQ(report.result, "won");
        // The division drops the remainder: of 41 enemies, 21 must fall.
        EXPECT_GT(report.kills, Constants::currentTotalEnemy / 2);
        EXPECT_GT(report.gold, 0);
    }
}

// Range leaves out its end, so the 1 added brings in the last craft.
INSTANTIATE_TEST_SUITE_P(Fleet, EveryCraft, testing::Range(1, StoredProgress::kPlaneCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace morvane
