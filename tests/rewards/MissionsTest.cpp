/*
 * Checks that missions and achievements pay once, only when reached, and start afresh only on a
 * new day. Tests set counters and claim flags directly, through static fields or stored settings,
 * then press the real buttons and compare balances. Many also call the claim method itself, since
 * it has to refuse even when no button would offer it. ComeBackAfter moves the clock and returns
 * to the game, which is when a new day is noticed.
 */
#include "core/tables/LoadJsonAchievement.h"
#include "platform/widgets/Image.h"
#include "rewards/DailyMissionController.h"
#include "rewards/KESHAchievementWrapper.h"
#include "rewards/KESHMissionWrapper.h"
#include "rewards/missions/ArchiementControl.h"
#include "rewards/missions/DailyMission.h"
#include "rewards/missions/KESHAchievementSlot.h"
#include "rewards/missions/KESHMissionSlot.h"
#include "support/RewardsTest.h"

namespace morvane {
namespace {

using MissionsTest = RewardsTest;

TEST_F(MissionsTest, AMissionPaysOnceADayAndOnlyWhenReached) {
    OpenMenu();
    SetBalances(0, 0);
    // Taken as a copy, so the reward to compare with stays the same whatever the game does to its
    // list.
    const MissionDailyData chests = KESHMissionWrapper::mIns->arrMissionDailyData[3];
    KESHMissionWrapper::m3_Col_Box = chests.mAmountMission;
    Press({"btnDailyMission"});
    // A mission that has been reached moves to the front of the list.
    EXPECT_EQ(KESHMissionWrapper::mIns->view->Children().front()->Name(), "mission3");
    Press({"mission3/rewardBtn"});
    // A second claim of the same mission and a claim of one not yet reached; both must pay
    // nothing.
    PartOf<KESHMissionSlot>("mission3").reward();
    PartOf<KESHMissionSlot>("mission1").reward();
    // The two balances are added up because a reward may be in either currency.
    EXPECT_EQ(Constants::GetCoin() + Constants::GetCrystal(), chests.mAmountRewards);

    ComeBackAfter(kHour);
    Press({"btnDailyMission"});
    EXPECT_EQ(TextOf("mission3/rewardBtn/caption"), "CLAIMED");
    ComeBackAfter(kDay);
    EXPECT_EQ(KESHMissionWrapper::m3_Col_Box, 0);
    EXPECT_EQ(Settings::GetInt("gic3"), 0);
}

TEST_F(MissionsTest, AClockSetBackAndForwardAgainOpensNoNewDayOfMissions) {
    OpenMenu();
    Press({"btnDailyMission"});
    Settings::SetInt("gic3", 1);
    // The two steps cancel out, so the clock ends where it began and the claim must survive both.
    // Only the further day below is a new one.
    for (const int away : {-kDay, kDay}) {
        ComeBackAfter(away);
        Press({"btnDailyMission"});
        EXPECT_EQ(Settings::GetInt("gic3"), 1) << away;
    }
    ComeBackAfter(kDay);
    Press({"btnDailyMission"});
    EXPECT_EQ(Settings::GetInt("gic3"), 0);
}

// Played a minute before midnight, and back a minute after it: the clock set back a few minutes, to the
// day before, and forward again opens no second day of missions.
class MissionsAtMidnightTest : public RewardsTest {
protected:
    MissionsAtMidnightTest() : RewardsTest({.now = {2027, 1, 4, 23, 59, 0}}) {
        OpenMenu();
        // Leads over midnight into 5 January, so the day that has just begun is the one whose
        // claims are tested.
        ComeBackAfter(60);
    }
};

TEST_F(MissionsAtMidnightTest, AClockSetBackAFewMinutesKeepsTheDaysClaimsAndTheNextDayClearsThem) {
    Press({"btnDailyMission"});
    Settings::SetInt("gic3", 1);
    // The steps add up: each move back of 150 seconds or ten minutes crosses midnight into the day
    // before and is undone by the next. Only the last step reaches a day not seen yet.
    for (const auto& [away, claimed] :
         {std::pair{-150, 1}, {150, 1}, {-10 * 60, 1}, {10 * 60, 1}, {kDay, 0}}) {
        ComeBackAfter(away);
        Press({"btnDailyMission"});
        EXPECT_EQ(Settings::GetInt("gic3"), claimed) << away;
    }
}

TEST_F(MissionsTest, AnAchievementIsClaimedTierByTier) {
    // Stored before the menu opens, so that the menu loads it. A count of 7 is enough for two
    // tiers; the third needs 9.
    Settings::SetInt("accg7", 7);
    OpenMenu();
    SetBalances(0, 0);
    EXPECT_TRUE(Driver::IsActive("achivementButton/mNoti"));
    Press({"achivementButton", "achievement7/rewardBtn", "achievement7/rewardBtn"});
    auto& row = PartOf<KESHAchievementSlot>("achievement7");
    // The third claim is not due at 7 of 9, so the balance stays at two rewards.
    row.reward();

    EXPECT_EQ(Constants::GetCoin() + Constants::GetCrystal(),
              2 * KESHAchievementWrapper::mIns->arrItemsRewards[7].mAmountRewards);
    // The text shows the whole count, but the bar only the way through the current tier: (7 - 6) /
    // (9 - 6) = 1/3.
    EXPECT_EQ(row.processText->GetText(), "<color=red>7</color>/9");
    EXPECT_NEAR(row.processBar->fill, 1.0f / 3, 0.001f);
    EXPECT_FALSE(Driver::IsActive("achivementButton/mNoti"));
}

TEST_F(MissionsTest, CountersAreStoredAtAPauseAndAtTheEndButNeverBeforeTheyAreLoaded) {
    OpenMenu();
    Constants::AddCoin(70);
    game.Background(1);
    EXPECT_EQ(Settings::GetInt("gac5"), 70);
    // No pause follows these five coins, so they are kept only if the counters are also stored
    // when the game ends.
    Constants::AddCoin(5);

    game.Relaunch();
    game.Until("SplashScreen");
    // A pause on the splash screen, before the counters are loaded. Storing them here would put
    // empty counters over the saved 75.
    game.Background(0.1f);
    ComeBackAfter(1);
    EXPECT_EQ(KESHMissionWrapper::m5_Col_Coins, 75);
    EXPECT_EQ(KESHAchievementWrapper::m4_Col_Gold, 75);
}

TEST_F(MissionsTest, TableMissionsAreOfDistinctKindsAndAListThatIsUnusableIsDrawnAnew) {
    Constants::SetLevelCompleted(10);
    // Claims that today's list exists although none was stored, so the game has to draw one.
    Settings::SetInt("hasTodayMission", 1);
    OpenMenu();
    EXPECT_EQ(Constants::todayMissions.size(), 3U);
    // The index is far beyond the templates, so the stored list can't be used and a whole new one
    // is drawn.
    ComeBackAfter(1, [] { Settings::SetInt("dailymissionList1TemplateIndex", 999); });
    EXPECT_EQ(Constants::todayMissions.size(), 3U);

    // Five missions are asked for, but the templates hold only two kinds, 2 and 4, so two are
    // drawn.
    Constants::dailyMissionTempList = {{2, 1, "a"}, {2, 5, "b"}, {4, 9, "c"}};
    DailyMissionController::GenerateNewMissions(5);
    ASSERT_EQ(Constants::todayMissions.size(), 2U);
    EXPECT_NE(Constants::todayMissions[0].missionTemplate.type,
              Constants::todayMissions[1].missionTemplate.type);
}

TEST_F(MissionsTest, TheTablePrizeIsPaidOnceAndOnlyForAFinishedList) {
    OpenMenu();
    SetBalances(0, 0);
    DailyMission& panel = *DailyMission::instance;
    panel.ClaimReward();
    // An empty list has no unfinished mission, yet it must not count as finished and pay.
    auto missions = std::exchange(Constants::todayMissions, {});
    panel.ClaimReward();
    EXPECT_EQ(Constants::GetCoin(), 0);

    for (DailyMissionInfo& mission : missions) mission.doneCount = mission.missionTemplate.number;
    Constants::todayMissions = missions;
    panel.ShowMissionToPanel();
    Press({"tableMissions/claimButton"});
    panel.ClaimReward();
    ComeBackAfter(1);
    // The panel is looked up again here, as the earlier reference dates from before the game was
    // left.
    DailyMission::instance->ClaimReward();
    EXPECT_EQ(Constants::GetCoin(), Constants::dailyMissionRewardTempList[0].gold);
}

TEST_F(MissionsTest, ATableAchievementIsPaidOnceAndOnlyWhenDue) {
    OpenMenu();
    SetBalances(0, 0);
    const Archievement& first = LoadJsonAchievement::instance->archiement.archiement[0];
    Constants::SetAchievementProcess(0, first.require);
    Settings::SetInt("claim1", 1);
    ArchiementControl::instance->Object().SetActive(true);
    Press({"claim1"});
    // Claims start at 1 while progress starts at 0. In turn: one already paid, one not due, and
    // two ids outside the list.
    for (const int id : {1, 2, 0, 99}) ArchiementControl::instance->ClickClaim(id);
    EXPECT_EQ(Constants::GetCrystal(), first.reward);
}

}  // namespace
}  // namespace morvane
