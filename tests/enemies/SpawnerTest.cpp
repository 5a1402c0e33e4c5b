/*
 * Checks the spawners of both wave formats: which path and delay each enemy gets, when the next
 * wave may come, and when the level is won. Tests hand waves to PlayNew, PlayOld or PlayEndless,
 * let time pass, then read the live enemies and the shared flags and counters. Tables and match
 * settings are changed before the battle starts, since the spawner works from them. Long runs at
 * the end play every code and path through to the win.
 */
#include "Arena.h"

#include "battle/GamePlayEventListener.h"
#include "battle/results/SaveMePanelControl.h"
#include "enemies/EnemyControl.h"
#include "enemies/hazards/StoneController.h"
#include "enemies/hazards/TrapController.h"
#include "enemies/minibosses/CaptianControl.h"
#include "enemies/waves/PathGroup.h"
#include "enemies/waves/WaveControl.h"
#include "enemies/waves/WaveEndless.h"
#include "enemies/waves/WaveManager.h"
#include "online/OnlineManager.h"
#include "platform/animation/NamedPath.h"
#include "rewards/KESHAchievementWrapper.h"

namespace morvane {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

class Spawning : public Arena {
protected:
    // Each common enemy's path, and its delay in tenths of a second.
    static std::vector<std::pair<std::string, long>> Flights() {
        std::vector<std::pair<std::string, long>> flights;
        for (const EnemyControl* enemy : Live<EnemyControl>()) {
            // Whole tenths let delays be compared exactly: 0.5 s becomes 5, whatever the rounding
            // of the float.
            flights.emplace_back(enemy->moveObj.pathName, std::lround(enemy->moveObj.timeDelay * 10));
        }
        return flights;
    }

    static bool OffScreen(Vec2 point) { return std::abs(point.x) >= 3.3f || std::abs(point.y) >= 4.8f; }

    // A single lane is numbered 0 and several are numbered from 1. So one lane checks the anchor
    // at startIndex, while two lanes check those at startIndex + 1 and startIndex + 2.
    static void ExpectLanes(int path, int lanes, int startIndex) {
        for (int lane = lanes == 1 ? 0 : 1; lane <= (lanes == 1 ? 0 : lanes); ++lane) {
            const std::string name = WaveSpawner::PathName(path, lane);
            const NamedPath* found = NamedPath::Find(name);
            // A fatal failure returns from this helper only, so the caller still goes on to the
            // remaining paths.
            ASSERT_TRUE(found && found->Live()) << name;
            EXPECT_EQ(PathGroup::instance->posPathList.at(startIndex + lane), found->Nodes().front()) << name;
            EXPECT_TRUE(OffScreen(found->Nodes().front()) && OffScreen(found->Nodes().back())) << name;
        }
    }
};

TEST_F(Spawning, EveryNewFormatPathStartsAtItsAnchorAndEndsOutOfSight) {
    PlayNew({{}});
    ASSERT_EQ(LoadJson::instance->listPath2.pathData.size(), 15U);
    for (const PathData& row : LoadJson::instance->listPath2.pathData) {
        ExpectLanes(row.pathId, row.pathNumber, WaveManager::StartIndex(row.pathId));
    }
}

TEST_F(Spawning, EveryOldFormatPathStartsAtItsAnchorAndEndsOutOfSight) {
    PlayOld({{0, 0, 0}});
    ASSERT_EQ(LoadJson::instance->listPath.pathData.size(), 23U);
    for (const PathData& row : LoadJson::instance->listPath.pathData) {
        const auto route = WaveControl::RouteOf(row.pathId);
        // The route has its own lane count beside the table's, and the two must agree.
        EXPECT_EQ(route.subPaths, row.pathNumber);
        ExpectLanes(row.pathId, route.subPaths, route.startIndex);
    }
}

TEST_F(Spawning, EntriesAreDealtToTheLanesAndHazardsKeepToTheGrid) {
    PlayNew({{.enemyDelay = 0.5f,
              .path = 4,
              .enemySpeed = 6,
              .enemyList = {{1}, {1}, {41, 2, 7}, {1}, {51, 0, 0}, {1}}}});
    // The lane follows the place in the whole list, hazards included: places 0, 1, 3 and 5 give
    // lanes 1, 2, 2 and 2. The delay counts common enemies only, so the four leave at 0.5, 1.0,
    // 1.5 and 2.0 s with no gap for the hazards.
    EXPECT_THAT(Flights(), UnorderedElementsAre(Pair("Path4-1", 5), Pair("Path4-2", 10), Pair("Path4-2", 15),
                                                Pair("Path4-2", 20)));
    EXPECT_NEAR(glm::distance(Live<StoneController>().at(0)->Object().Position(), Vec2(2.5f, 10.8f)), 0.0f,
                0.15f);
    EXPECT_NEAR(glm::distance(Live<TrapController>().at(0)->Object().Position(), Vec2(0.0f, 12.4f)), 0.0f,
                0.15f);
}

TEST_F(Spawning, APathEnemyFallsSilentAndLeavesAndTheWinWaitsForItAndForTheRevivePanel) {
    PlayNew({{.enemyDelay = 1, .path = 2, .enemySpeed = 7, .enemyList = {{1}}}});
    EnemyControl& enemy = *Live<EnemyControl>().at(0);
    // Fixed at a known value, so that the later 0 can only come from the enemy falling silent.
    enemy.randomAttack = 1;
    Wait(9.9f);
    EXPECT_EQ(enemy.randomAttack, 1);
    // With a delay of 1 s and a flight of 7 s it arrives at 8 s, so here it has been waiting at
    // the last node for nearly 2 s.
    EXPECT_EQ(enemy.Object().Position(), NamedPath::Find("Path2")->Nodes().back());
    Wait(3.0f);
    EXPECT_EQ(enemy.randomAttack, 0);
    EXPECT_FALSE(WaveManager::instance->isShowWin);

    SceneObject& panel = Scenes::Root().AddChild("openPanel");
    // Put in place while the enemy is still counted, so that the panel is already open when the
    // count reaches 0 and is then all that holds the win back.
    GamePlayEventListener::instance->saveMePanel = panel;
    Wait(1.0f);
    EXPECT_EQ(WaveManager::instance->countEnemy, 0);
    EXPECT_FALSE(WaveManager::instance->isShowWin);

    panel.SetActive(false);
    Wait(1.9f);
    EXPECT_FALSE(GamePlayEventListener::instance->RightCanvas->Active());
    EXPECT_FALSE(Constants::won);
    // Together with the 1.9 s above, this puts the win about 2 s after the panel closes.
    Wait(0.2f);
    EXPECT_TRUE(Constants::won);
}

TEST_F(Spawning, TheOldFormatSendsWholeGroupsAtTheLevelsDifficulty) {
    PlayOld({{5, 3, 5}}, 24);
    // Five enemies over two lanes make two whole pairs, 0.2 s apart; the odd one is not sent.
    EXPECT_THAT(Flights(), UnorderedElementsAre(Pair("Path5-1", 0), Pair("Path5-2", 0), Pair("Path5-1", 2),
                                                Pair("Path5-2", 2)));
    const EnemyControl& enemy = *Live<EnemyControl>().at(0);
    EXPECT_EQ(enemy.moveObj.timeRun, 6.0f);
    EXPECT_EQ(enemy.heath, HealthOfRow(2) * 17 / 10);
    EXPECT_EQ(enemy.def, 17);

    // The survivors don't hold the win back.
    Wait(6.1f);
    EXPECT_TRUE(Constants::won);
    EXPECT_FALSE(Live<EnemyControl>().empty());
}

TEST_F(Spawning, AFallDuringTheClosingWaitHoldsTheWinUntilTheRevivePanelHasGone) {
    for (const bool revived : {true, false}) {
        SCOPED_TRACE(revived ? "revived" : "declined");
        PlayOld({{5, 3, 1}}, 24);
        Wait(1.0f);
        // The closing wait must have begun before the craft falls, or the test would cover an
        // ordinary defeat.
        ASSERT_TRUE(WaveControl::instance->isShowWin);
        Craft().energy = 0.0f;
        game.Wait(6.0f);
        SceneObject& panel = *GamePlayEventListener::instance->saveMePanel;
        ASSERT_TRUE(panel.Active());
        EXPECT_FALSE(Constants::won);

        auto& offer = panel.Get<SaveMePanelControl>();
        revived ? offer.mmmRevival() : offer.NoSaveClick();
        game.Wait(0.1f);
        // Exactly one outcome may follow: revival lets the held win through, and declining turns
        // it into a loss.
        EXPECT_EQ(Constants::won, revived);
        EXPECT_EQ(Constants::lose, !revived);
    }
}

TEST_F(Spawning, ThreeMiniBossesHoldTheNextWaveBack) {
    PlayEndless({{0, 31, 3}, {8, 1, 1}});
    Wait(20.0f);
    EXPECT_EQ(WaveEndless::instance->wave, 1);
    // Losing one of the three is enough, so two captains alone don't hold a wave back.
    Live<CaptianControl>().at(0)->energy = 0;
    Wait(0.05f);
    EXPECT_EQ(WaveEndless::instance->wave, 2);
}

TEST_F(Spawning, BadNewFormatDataIsSkippedAndTheLevelEnds) {
    LoadJson::instance->listPath2.pathData.at(1).pathNumber = 2;  // Only the old format has a Path2-1.
    // Claims lanes that have no path to fly, so the waves on paths 2 and 3 below must be skipped
    // like those on unknown paths.
    LoadJson::instance->listPath2.pathData.at(2).pathNumber = 5;
    const auto onPath = [](int path) { return WaveNew{.path = path, .enemyList = {{1}, {31}, {11}}}; };
    PlayNew({Grid({{0}, {-3}, {13}, {99}}, 1.0f), onPath(-1), onPath(40), onPath(2), onPath(3)});
    Await([] { return Constants::won; }, "the win", 4.0f);
    EXPECT_EQ(KESHAchievementWrapper::m0_Col_KillEnemy, 0);
}

TEST_F(Spawning, BadOldFormatDataIsSkippedAndTheLevelEnds) {
    PlayOld({{8, 0, 3}, {8, 31, 3}, {-2, 1, 3}, {77, 1, 3}, {0, 41, 1}, {0, 31, 4}, {0, 11, 0}});
    // Also stops at the first enemy to appear, so that a bad entry that spawns fails at once
    // instead of after a minute.
    Await([] { return Constants::won || !Live<Hostile>().empty(); }, "the win", 60.0f);
    EXPECT_TRUE(Constants::won);
}

TEST_F(Spawning, AnOldFormatMatchWithNoLevelLoadedPlaysTheEndlessFile) {
    ProvideOld("endless", {{8, 4, 3}});
    Constants::isplayonline = 1;
    OnlineManager::getInstance().maptype = 2;
    OnlineManager::getInstance().timePlay = 240;
    EnterBattle(9);
    ASSERT_TRUE(WaveControl::instance);
    EXPECT_EQ(Live<EnemyControl>().size(), 3U);
}

TEST_F(Spawning, EveryNewFormatCodeIsMetAndBeaten) {
    std::vector<WaveNew> waves;
    for (const CodeRange codes : {kCommonCodes, kSubBossCodes, kCaptainCodes, kMeteorCodes}) {
        for (int code = codes.first; code <= codes.last; ++code)
            waves.push_back(Grid({{code, 9, 3}}, 0.8f, 5.0f));
    }
    // Taken before the traps and the rocket strike are added, as those count as beaten below but
    // not as hits.
    const int shotDown = static_cast<int>(waves.size());
    for (int code = kTrapCodes.first; code <= kRocketStrikeCode; ++code) {
        waves.push_back(Grid({{code, 8, code == kRocketStrikeCode ? 6 : 0}}, 1.0f, 9.0f));
    }
    PlayNew(waves);
    HuntUntil([] { return Constants::won; }, 240.0f);
    EXPECT_EQ(Constants::totalHit, shotDown);
    EXPECT_EQ(KESHAchievementWrapper::m0_Col_KillEnemy, std::ssize(waves));
}

class OldFormatSpawners : public Arena, public testing::WithParamInterface<bool> {};

TEST_P(OldFormatSpawners, PlayEveryPathAndSquadToTheWin) {
    std::vector<OldWave> waves;
    for (int path = 1; path <= WaveControl::kLastPathType; ++path) waves.push_back({path, path % 10 + 1, 4});
    // The squad size runs from 1 to 3 with the code: 12 gives 1, 31 gives 2 and 11 gives 3.
    for (const int code : {11, 12, 31, 32, 33, 34, 35}) waves.push_back({0, code, code % 3 + 1});
    waves.push_back({0, 21, 1});
    GetParam() ? PlayEndless(waves) : PlayOld(waves);
    HuntUntil([] { return Constants::won; }, 600.0f);
    // A count left above zero would mean that a boss went without being taken off it.
    EXPECT_EQ(Constants::countMiniBoss, 0);
    EXPECT_EQ(Constants::countBoss, 0);
}
INSTANTIATE_TEST_SUITE_P(Endless, OldFormatSpawners, testing::Bool());

TEST_F(Spawning, TwentyMinutesOfEndlessSurvivorsDontPileUp) {
    std::vector<OldWave> waves;
    for (int wave = 0; wave < 400; ++wave) waves.push_back({wave % 23 + 1, wave % 10 + 1, 12});
    PlayEndless(waves);

    const auto peakOverFiveMinutes = [&] {
        int peak = 0;
        for (int second = 0; second < 300; ++second) {
            Wait(1.0f);
            int active = 0;
            // Counts every active object in the scene, not just enemies, so leftover bullets and
            // effects show up too.
            ForEachActive(Scenes::Root(), [&](SceneObject&) { ++active; });
            peak = std::max(peak, active);
        }
        return peak;
    };
    const int first = peakOverFiveMinutes();
    Wait(600.0f);
    // Allows a quarter more than the first peak: 200 objects then would allow up to 249 now. The
    // three stretches of 300, 600 and 300 s make the twenty minutes.
    EXPECT_LT(peakOverFiveMinutes(), first * 5 / 4);
    // Shows that waves kept coming, at better than one every 4 s; a stalled spawner would pass the
    // check above with ease.
    EXPECT_GT(WaveEndless::instance->wave, 300);
}

}  // namespace
}  // namespace morvane
