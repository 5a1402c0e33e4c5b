/*
 * Checks how captains and sub-bosses share the numbered slots of one launcher, and how they enter,
 * pause and leave. A boss takes a slot when it opens fire and must release it when it dies or
 * falls silent, so most tests wait to a known moment and compare the running slots with an exact
 * list. Score and enemy count then tell a kill from a departure.
 */
#include "Arena.h"

#include "enemies/UbhShowcaseCtrl.h"
#include "enemies/minibosses/CaptianControl.h"
#include "enemies/minibosses/NPCMain1Controll.h"
#include "enemies/waves/WaveManager.h"
#include "platform/emitters/EmittedBullet.h"
#include "platform/physics/Collider.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MiniBosses = Arena;

TEST_F(MiniBosses, TakeTheFirstFreeSlotOfTheirRangeAndGiveItBack) {
    PlayNew({Grid({{31, 14, 1}, {31, 14, 2}, {31, 14, 3}, {31, 14, 4}, {31, 14, 5}, {32, 12, 3}, {12, 11, 3}},
                  0.0f)});
    Wait(3.9f);
    EXPECT_THAT(RunningSlots(), IsEmpty());
    Wait(1.2f);
    EXPECT_THAT(RunningSlots(), ElementsAre(10, 11, 12, 13, 14, 19));
    EXPECT_FALSE(Live<EmittedBullet>().empty());

    for (CaptianControl* captain : Live<CaptianControl>()) {
        // Slot 0 means that the captain found none free, so it has no launcher whose position
        // could be compared.
        if (const int slot = captain->gun.randomBullet; slot != 0) {
            EXPECT_EQ(UbhShowcaseCtrl::instance->_GoShotCtrlList[slot]->Position(),
                      captain->gun.posFire->Position());
        }
        if (captain->type == 1) captain->energy = 0;
    }
    game.Frame();
    // Five captains are shot down but only slots 10 to 13 come free, as one of the five had no
    // slot. Slots 14 and 19 belong to survivors and must keep running.
    EXPECT_THAT(RunningSlots(), ElementsAre(14, 19));
    EXPECT_EQ(Constants::lastscore, 5 * kScore);
}

TEST_F(MiniBosses, OneThatHasStoppedFiringLeavesItsOldSlotToTheNext) {
    const auto captain = [](float delay) {
        return WaveNew{.waveDelay = delay, .path = 13, .enemySpeed = 6, .enemyList = {{31}}};
    };
    PlayNew({captain(5.0f), captain(1.0f)});
    Wait(10.2f);  // The first fell silent at 6 s and left at 10; the second opened fire at 9.
    EXPECT_EQ(WaveManager::instance->countEnemy, 1);
    // At 9 s the first captain is still there but silent, so the second can take slot 10. When the
    // first leaves at 10 s it must not stop that slot, which is no longer its own; hence the look
    // at 10.2 s.
    EXPECT_THAT(RunningSlots(), ElementsAre(10));
}

TEST_F(MiniBosses, ALauncherStopCancelsAPendingStart) {
    PlayNew({{}});
    UbhShowcaseCtrl& launcher = *UbhShowcaseCtrl::instance;
    // Slots -1 and 21 must be ignored without harm; only 10 may start.
    for (const int slot : {-1, 21, 10}) launcher.ShotUbh(slot);
    Wait(0.05f);
    EXPECT_THAT(RunningSlots(), ElementsAre(10));
    // Slot 10 already counts as running but has yet to fire, so a bullet in the next half second
    // would mean that the start outlived the stop.
    launcher.StopAllUbh();
    Wait(0.5f);
    EXPECT_THAT(Live<EmittedBullet>(), IsEmpty());
}

TEST_F(MiniBosses, LateCaptainsAreTenTimesAsToughAndSomeLeaveByTheirExits) {
    PlayOld({{0, 32, 2}, {0, 33, 3}}, 30);
    Wait(6.0f);
    const auto captains = Live<CaptianControl>();
    ASSERT_EQ(captains.size(), 5U);
    EXPECT_EQ(captains[0]->totalEnergy, HealthOfRow(17) * 15);

    Wait(25.0f);
    const auto stayers = Live<CaptianControl>();
    EXPECT_EQ(Constants::countMiniBoss, std::ssize(stayers));
    EXPECT_THAT(stayers.size(), testing::AllOf(testing::Gt(0U), testing::Lt(5U)));
    // Goes through all five captains, not just the stayers, so that it checks both ways: those
    // still live are inside the bounds, and those gone had got outside them.
    for (const CaptianControl* captain : captains) {
        const Vec2 at = captain->Object().Position();
        EXPECT_EQ(std::abs(at.x) < 2.4f && at.y < 4.0f, captain->Live());
    }
}

class SubBossEntry : public Arena, public testing::WithParamInterface<bool> {};

TEST_P(SubBossEntry, OvertakesHarmlesslyThenWandersWhereItCanBeHit) {
    GetParam() ? PlayEndless({{0, 11, 1}}) : PlayOld({{0, 11, 1}});
    auto& subBoss = *Live<NPCMain1Controll>().at(0);
    Await([&] { return subBoss.Object().Position().y >= 7.5f; }, "the rise", 3.0f);
    // It rises past the craft from below, so until it is up its collider must be off or it would
    // ram the player.
    EXPECT_FALSE(subBoss.collider2D->Enabled());

    Wait(10.0f);
    EXPECT_GE(std::abs(subBoss.Object().Position().x), 0.5f);
    EXPECT_TRUE(Strike(subBoss, "danta"));
}
INSTANTIATE_TEST_SUITE_P(Endless, SubBossEntry, testing::Bool());

// However the player pauses, a sub-boss holds its fire only until the battle goes on.
TEST_F(MiniBosses, ASubBossFiresAgainAfterEachPause) {
    Meet<NPCMain1Controll>(11);
    Wait(5.1f);
    ASSERT_THAT(RunningSlots(), ElementsAre(17));

    const std::vector<std::pair<std::function<void()>, std::function<void()>>> pauses{
        {[&] { game.Tap("btpause"); }, [&] { game.TapWhenReady("pausePanel/resume"); }},
        {[&] { game.Back(); }, [&] { game.Back(); }},
        // Shot down, and revived.
        {[&] {
             Constants::isGamePaused = true;
             game.Frame();
         },
         [&] {
             Constants::isGamePaused = false;
             // Raised only once the pause is lifted, and for a single frame, so that it acts as a
             // signal to fire again and not as a lasting state.
             Constants::isRestartFire = true;
             game.Frame();
             Constants::isRestartFire = false;
         }},
    };
    for (const auto& [pause, resume] : pauses) {
        pause();
        EXPECT_TRUE(Constants::isGamePaused);
        resume();
        // Clears the bullets fired before the pause; otherwise they alone could satisfy the check
        // for live bullets below.
        for (EmittedBullet* bullet : Live<EmittedBullet>()) bullet->Object().SetActive(false);
        Wait(1.0f);
        EXPECT_THAT(RunningSlots(), ElementsAre(17));
        EXPECT_FALSE(Live<EmittedBullet>().empty());
    }
}

TEST_F(MiniBosses, ASubBossThatFliesItsPathOutLeavesUnpaid) {
    PlayNew({{.enemyDelay = 1, .path = 13, .enemySpeed = 4, .enemyList = {{12}}}});
    Wait(7.9f);
    EXPECT_EQ(WaveManager::instance->countEnemy, 1);
    // The two looks, at 7.9 s and 8.1 s, pin the departure to about 8 s.
    Wait(0.2f);
    EXPECT_EQ(WaveManager::instance->countEnemy, 0);
    EXPECT_EQ(Constants::lastscore, 0);
}

}  // namespace
}  // namespace morvane
