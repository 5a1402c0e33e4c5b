#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "craft/SkillRankController.h"
#include "driver/Campaign.h"
#include "driver/Driver.h"

namespace morvane {
namespace {

// Levels that are flown with one craft, the one that a player has about then.
struct Stretch {
    int first;
    int last;
    int craft;
};

constexpr Stretch kStretches[] = {{2, 7, 1},    {8, 12, 1},   {13, 17, 3},  {18, 22, 4}, {23, 26, 5},
                                  {27, 30, 5},  {31, 34, 6},  {35, 38, 7},  {39, 42, 8}, {43, 46, 9},
                                  {47, 50, 10}, {51, 54, 10}, {55, 57, 11}, {58, 60, 12}};

class EveryLevel : public testing::TestWithParam<Stretch> {};

// The craft can't be hurt, so that only the level decides whether and when it ends.
TEST_P(EveryLevel, IsWonInOneToThreeMinutes) {
    Driver game;
    for (int level = GetParam().first; level <= GetParam().last; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Sortie{.level = level, .craft = GetParam().craft, .craftLevel = 8, .rank = 0}.Enter(game);
        SkillRankController::instance->shieldNoDmg->SetActive(true);
        Pilot pilot(Skill::Casual());
        const BattleReport report = Fight(game, pilot, 180.0f);

        EXPECT_EQ(report.result, "won");
        EXPECT_GE(report.seconds, 60.0);
        EXPECT_GT(report.kills, Constants::currentTotalEnemy / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevel, testing::ValuesIn(kStretches), [](const auto& stretch) {
    return fmt::format("From{}To{}", stretch.param.first, stretch.param.last);
});

// A craft, and a campaign level that players fly with it.
struct Stage {
    int craft;
    int craftLevel;
    int level;
};

// Endless play costs no energy, so it must be no gold mine: it pays less a minute than the campaign at
// the same stage, and grows harder until even a strong craft falls, well before the waves run out.
TEST(Endless, PaysLessAMinuteThanTheCampaignAndEndsInAFall) {
    constexpr float kLongestRun = 1800.0f;
    const auto perMinute = [](const BattleReport& report) { return 60.0 * report.gold / report.seconds; };
    for (const Stage stage : {Stage{1, 5, 4}, Stage{6, 6, 30}, Stage{10, 8, 52}}) {
        SCOPED_TRACE(fmt::format("craft {} at level {}", stage.craft, stage.craftLevel));
        Driver game;
        Sortie sortie{.level = stage.level, .craft = stage.craft, .craftLevel = stage.craftLevel, .rank = 0};
        sortie.Enter(game);
        Pilot campaignPilot(Skill::Casual());
        const BattleReport campaign = Fight(game, campaignPilot, kBattleTimeout);

        sortie.endless = true;
        sortie.Enter(game);
        Pilot endlessPilot(Skill::Casual());
        const BattleReport endless = Fight(game, endlessPilot, kLongestRun);
        EXPECT_EQ(endless.result, "lost");
        EXPECT_LT(perMinute(endless), perMinute(campaign));
    }
}

// Yet it is a fight from its first minute: a strong craft meets at least half as many enemies a minute as
// on a campaign level, and the first craft, fresh from the hangar, still lasts a minute.
TEST(Endless, IsAFightFromTheFirstMinuteForAStrongCraftAndForTheFirst) {
    constexpr float kFirstMinutes = 300.0f;
    const auto killsAMinute = [](const BattleReport& report) { return 60.0 * report.kills / report.seconds; };
    Driver game;
    Sortie sortie{.level = 10, .craft = 7, .craftLevel = 8, .rank = 4};
    sortie.Enter(game);
    Pilot campaignPilot(Skill::Casual());
    const BattleReport campaign = Fight(game, campaignPilot, kBattleTimeout);
    ASSERT_EQ(campaign.result, "won");

    sortie.endless = true;
    sortie.Enter(game);
    Pilot endlessPilot(Skill::Casual());
    const BattleReport endless = Fight(game, endlessPilot, kFirstMinutes);
    EXPECT_EQ(endless.result, "timeout");
    EXPECT_GE(killsAMinute(endless), killsAMinute(campaign) / 2);

    Sortie{.endless = true, .craft = 1, .craftLevel = 1, .rank = 0}.Enter(game);
    Pilot firstPilot(Skill::Casual());
    EXPECT_GE(Fight(game, firstPilot, kFirstMinutes).seconds, 60.0);
}

TEST(Campaign, ANewPlayerWinsTheFirstLevelsAndUpgradesFromWhatTheyPay) {
    Driver game;
    Campaign campaign(game, Pilot(Skill::Expert()));
    std::vector<Campaign::Battle> battles;
    for (int level = 1; level <= 3; ++level) {
        battles.push_back(campaign.PlayNext());
        ASSERT_EQ(Constants::GetLevelCompleted(), level);
    }
    EXPECT_GT(battles[2].fullHp, battles[1].fullHp);
}

// The last upgrade brings up the boosters' banner over the upgrade screen, which the pilot must answer.
TEST(Campaign, AnUpgradeToTheCraftsBestIsAnsweredAndTheBattleFollows) {
    Driver game;
    game.Until("SplashScreen");  // past the first launch's migration, which would overwrite the save
    Constants::SetLevelCompleted(7);
    Constants::SetLevelPlane(0, 8);
    Constants::SetLevelPlane(1, 7);
    Constants::SetCoin(1800);  // the second craft's last level, and nothing else
    Constants::SetCrystal(0);
    Campaign campaign(game, Pilot(Skill::Expert()));
    const Campaign::Battle battle = campaign.PlayNext();
    EXPECT_EQ(battle.level, 8);
    EXPECT_EQ(battle.craft, 2);
    EXPECT_EQ(battle.craftLevel, 8);
}

}  // namespace
}  // namespace morvane
