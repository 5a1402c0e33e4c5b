/*
 * Takes the four bosses, codes 21 to 24, through entry, fight, change of phase and death. Most
 * tests reach a phase by writing a health field and letting frames pass, so that the boss's own
 * update reacts; only the first one shoots a boss down with the craft's guns. Constants::isFire
 * tells that the fight is on, while the craft's isFire holds its guns. Await and Wait keep
 * switching the latter off, so tests that watch it step the driver directly. The shot slots that
 * are running show which attack a phase uses.
 */
#include "Arena.h"

#include "battle/effects/CoinEffControl.h"
#include "enemies/bosses/Boss1Controller.h"
#include "enemies/bosses/Boss2Control.h"
#include "enemies/bosses/Boss2Wing.h"
#include "enemies/bosses/Boss3Control.h"
#include "enemies/bosses/Boss3Wing.h"
#include "enemies/bosses/Boss4Control.h"
#include "enemies/bosses/Boss4Wing.h"
#include "enemies/waves/WaveManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/ProgressBar.h"
#include "rewards/KESHAchievementWrapper.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bosses : public Arena {
protected:
    // Returns when the entry is over. Until then some weapons don't touch a boss, so a test of the
    // fight itself starts here.
    template <class T>
    T& Fight(int code) {
        T& boss = Meet<T>(code);
        Await([] { return Constants::isFire; }, "the fight");
        return boss;
    }

    template <class Wing>
    void DestroyWings() {
        // Only wings in play are reached; one that hasn't been brought in yet keeps its health.
        // The short wait lets the wings notice and go.
        for (Wing* wing : Live<Wing>()) wing->heath = 0.0f;
        Wait(0.05f);
    }

    // The share of a period for which a laser is on.
    float ShareOn(const BossLaser& laser, int periodSeconds) {
        int on = 0;
        const int frames = periodSeconds * Time::kFramesPerSecond;
        // Looks once a frame over one full period, so it doesn't matter where in its cycle the
        // laser starts. A share of 0.3 in 6 seconds is 1.8 seconds of beam.
        for (int frame = 0; frame < frames; ++frame, Wait(Time::kStep)) on += laser.beam->Active() ? 1 : 0;
        return static_cast<float>(on) / static_cast<float>(frames);
    }
};

class EachBoss : public Bosses, public testing::WithParamInterface<int> {};

TEST_P(EachBoss, IsBeatenByTheCraftsGunsAndFightsAfreshWhenCalledAgain) {
    // The first wave's endless delay holds the second back until the test calls for it.
    PlayNew({Grid({{GetParam()}}, 0.0f, kNever), Grid({{GetParam()}}, 0.0f)});
    // The second wave brings back the same object, so this reference serves both fights.
    Boss& boss = *Live<Boss>().at(0);
    const Vec2 start = boss.Object().Position();
    const int health = boss.heath;
    Craft().att = 2000;

    for (int fight = 1; fight <= 2; ++fight) {
        SCOPED_TRACE(fight);
        EXPECT_EQ(Constants::countBoss, 1);
        EXPECT_EQ(boss.heath, health);
        EXPECT_FALSE(Craft().isFire);
        EXPECT_TRUE(Driver::Shows("WARNING"));
        // The driver's wait leaves the craft's flags alone, whereas Arena's would hide whether the
        // boss silenced the guns.
        game.Wait(2.6f);
        EXPECT_FALSE(Driver::Shows("WARNING"));
        EXPECT_EQ(boss.Object().Position().x, start.x);
        EXPECT_GT(boss.Object().Position().y, start.y - 2.3f);

        // Await won't do here, as it keeps switching off the very flag that is waited for.
        game.WaitUntil([] { return Craft().isFire; }, "the fight");
        HuntUntil([&] { return !boss.Live(); }, 120.0f);
        EXPECT_EQ(Constants::countBoss, 0);
        // The counter isn't reset between the fights, so it equals the number of the fight.
        EXPECT_EQ(KESHAchievementWrapper::m7_Col_Boss, fight);
        EXPECT_THAT(RunningSlots(), IsEmpty());
        EXPECT_FALSE(boss.heathBar->Active());

        // Ends the long delay and so calls the boss again.
        WaveManager::instance->timeNextWave = 0.0f;
        game.Frame();
    }
    EXPECT_EQ(Constants::lastscore, 0);
    Await([] { return Constants::won; }, "the win");
}
INSTANTIATE_TEST_SUITE_P(Codes, EachBoss, testing::Values(21, 22, 23, 24));

// The later levels and the endless mode call their bosses from the other spawners.
class BossOfAnOldFormatLevel : public Bosses, public testing::WithParamInterface<bool> {};

TEST_P(BossOfAnOldFormatLevel, CountsOnceForTheAchievementWhenBeaten) {
    // True plays the endless mode and false level 38, both with a single boss 23.
    GetParam() ? PlayEndless({{0, 23, 1}}) : PlayOld({{0, 23, 1}}, 38);
    Boss& boss = *Live<Boss>().at(0);
    Await([] { return Constants::isFire; }, "the fight");
    boss.indexHealth = 0.0f;
    game.Frame();
    EXPECT_EQ(KESHAchievementWrapper::m7_Col_Boss, 1);
    Await([] { return Constants::won; }, "the win", 10.0f);
    // Counted again after the win, in case the end of the level adds the boss a second time.
    EXPECT_EQ(KESHAchievementWrapper::m7_Col_Boss, 1);
}
INSTANTIATE_TEST_SUITE_P(Endless, BossOfAnOldFormatLevel, testing::Bool());

TEST_F(Bosses, TheFirstIsHurtOnlyByLasersInItsEntryThenPatrolsAndShowsItsHealth) {
    auto& boss = Meet<Boss1Controller>(21);
    Wait(3.0f);
    EXPECT_FALSE(Constants::isMoveMap);
    // The shot goes through without being used up, so the 100 missing below is the laser's alone.
    EXPECT_FALSE(Strike(boss, "danta"));
    Strike(boss, "dan3");
    EXPECT_EQ(boss.heath, HealthOfRow(12) - 100);

    Await([&] { return boss.Object().Position().x < -1.5f; }, "the left turn");
    EXPECT_THAT(RunningSlots(), ElementsAre(0));
    EXPECT_TRUE(Constants::isMoveMap);
    Await([&] { return boss.Object().Position().x > 1.5f; }, "the right turn", 2.7f);

    // Each shot takes 200, an attack of 210 less a defence of 10. From 2100 the eighth leaves 500
    // of 2200, or 22.7 percent. Before it the bar stands at 700, or 31.8 percent, and isn't low
    // yet.
    for (int shot = 0; shot < 8; ++shot) {
        EXPECT_NE(boss.heathBar->Get<Animator>().State(), "HealthBarBossLow");
        Strike(boss, "danta");
    }
    EXPECT_NEAR(boss.heathBar->Get<ProgressBar>().Percent(), 500.0f / 22.0f, 0.01f);
    EXPECT_EQ(boss.heathBar->Get<Animator>().State(), "HealthBarBossLow");
}

TEST_F(Bosses, TheSecondShieldsItselfWithItsWingsAndChangesAtThirtyPercent) {
    auto& boss = Fight<Boss2Control>(22);
    Wait(2.1f);
    EXPECT_THAT(RunningSlots(), ElementsAre(1, 2, 3));
    EXPECT_EQ(boss.wing1->LocalPosition(), boss.tongggle1->LocalPosition());
    EXPECT_TRUE(boss.spineBoss->Active());
    EXPECT_TRUE(Strike(boss.wing1->Get<Boss2Wing>(), "danta"));
    EXPECT_FALSE(Strike(boss.wing1->Get<Boss2Wing>(), "bullet9"));
    // The wing took the shot, and the body behind it lost nothing.
    EXPECT_EQ(boss.indexHealth, 100.0f);
    EXPECT_NEAR(ShareOn(boss.laser, 6), 0.3f, 0.01f);

    // Exactly 30 already sets off the change. The fight flag drops for it and is back within 0.6
    // seconds.
    boss.indexHealth = 30.0f;
    Wait(0.1f);
    EXPECT_EQ(Live<CoinEffControl>().size(), 20U);
    EXPECT_FALSE(Constants::isFire);
    Wait(0.5f);
    EXPECT_TRUE(Constants::isFire);
}

TEST_F(Bosses, TheSecondDyingInItsChangeLeavesTheFightFlagSet) {
    // Zero is also below the 30 percent mark, so death and change fall due together.
    Fight<Boss2Control>(22).indexHealth = 0.0f;
    game.Frame();
    EXPECT_EQ(Constants::countBoss, 0);
    EXPECT_TRUE(Constants::isFire);
    // Long enough to catch an attack that the change might still start after the death.
    Wait(3.0f);
    EXPECT_THAT(RunningSlots(), IsEmpty());
}

TEST_F(Bosses, TheThirdIsArmouredUntilBothWingsAreGoneThenRoamsWithLasers) {
    auto& boss = Fight<Boss3Control>(23);
    Wait(1.1f);
    EXPECT_THAT(RunningSlots(), ElementsAre(4, 5, 6));
    EXPECT_NEAR(boss.wingSmall1->Position().x, -1.9f, 0.001f);

    boss.wingSmall1->Get<Boss3Wing>().heath = 0.0f;
    // No wait is needed after the wing's health is gone, since Strike runs two steps itself. The
    // armoured body uses up the shot but keeps its health, and the lost wing's slot 5 falls
    // silent.
    EXPECT_TRUE(Strike(boss, "danta"));
    EXPECT_EQ(boss.indexHealth, 100.0f);
    EXPECT_THAT(RunningSlots(), ElementsAre(4, 6));

    DestroyWings<Boss3Wing>();
    // About 3.5 seconds after the wings go, shots still pass through the body; 0.6 seconds later
    // they hit it.
    Wait(3.5f);
    EXPECT_FALSE(Strike(boss, "danta"));
    Wait(0.6f);
    EXPECT_TRUE(Strike(boss, "danta"));
    EXPECT_LT(boss.indexHealth, 100.0f);
    EXPECT_NEAR(ShareOn(boss.laser2, 8), 0.3f, 0.01f);
    EXPECT_NE(boss.Object().Position().x, 0.0f);
}

TEST_F(Bosses, TheThirdRoamsToBothSidesWithItsWholeBodyOnTheScreen) {
    constexpr float kBodyHalfWidth = 0.85f;
    constexpr float kScreenHalfWidth = 2.4f;
    auto& boss = Fight<Boss3Control>(23);
    DestroyWings<Boss3Wing>();

    // Starting at zero, the extremes can only widen. With half a body of 0.85 on half a screen of
    // 2.4, they have to stay within 1.55.
    float left = 0.0f;
    float right = 0.0f;
    const auto end = Time::Frame() + 60 * Time::kFramesPerSecond;
    // The condition doubles as the sampler: it notes the position each time before it answers.
    Await(
        [&] {
            const float x = boss.Object().Position().x;
            left = std::min(left, x);
            right = std::max(right, x);
            return Time::Frame() >= end;
        },
        "five roaming cycles", 61.0f);
    EXPECT_LE(right + kBodyHalfWidth, kScreenHalfWidth);
    EXPECT_GE(left - kBodyHalfWidth, -kScreenHalfWidth);
    EXPECT_GT(right, 0.4f);
    EXPECT_LT(left, -0.4f);
}

TEST_F(Bosses, TheThirdDyingBehindItsWingsStopsTheirFire) {
    // Both wings are still there, so their slots have to stop along with the body's.
    Fight<Boss3Control>(23).indexHealth = 0.0f;
    game.Frame();
    EXPECT_THAT(RunningSlots(), IsEmpty());
}

TEST_F(Bosses, TheThirdDyingInItsRiseGivesTheCraftItsFireBack) {
    auto& boss = Fight<Boss3Control>(23);
    DestroyWings<Boss3Wing>();
    // Fight and DestroyWings have left the guns off. Switched on by hand and followed by the
    // driver's wait, they can only be silenced by the rise.
    Craft().isFire = true;
    game.Wait(1.5f);
    EXPECT_FALSE(Craft().isFire);
    boss.indexHealth = 0.0f;
    game.Frame();
    EXPECT_TRUE(Craft().isFire);
}

TEST_F(Bosses, TheFourthBringsEachWingAndThenItsBodyToTheCentre) {
    auto& boss = Fight<Boss4Control>(24);
    // Ten times its row's 2500, so 25000.
    EXPECT_EQ(boss.heath, 10 * HealthOfRow(15));

    // The order of appearance, each part with the slot it fires from.
    const std::pair<Ref<SceneObject>, int> stages[] = {
        {boss.leftWing, 8}, {boss.rightWing, 9}, {boss.Object(), 7}};
    for (const auto& [part, slot] : stages) {
        SCOPED_TRACE(slot);
        const bool body = slot == 7;
        EXPECT_TRUE(part->ActiveInScene());
        EXPECT_LT(glm::distance(part->Position(), Vec2(0.0f, 2.0f)), 0.4f);
        EXPECT_THAT(RunningSlots(), ElementsAre(slot));
        EXPECT_EQ(boss.boxCollis->Enabled(), body);
        EXPECT_EQ(boss.heathBar->Active(), body);
        // Clears the wing at the centre, and the wait brings in the next part. In the last round
        // no wing is left and only time passes.
        DestroyWings<Boss4Wing>();
        Wait(4.1f);
    }
}

TEST_F(Bosses, TheFourthIsWeakOnTheTutorialLevelAndItsWingsPayNothing) {
    // Level 1 has to be passed to Meet, as Fight offers no choice of level.
    auto& boss = Meet<Boss4Control>(24, 1);
    Await([] { return Constants::isFire; }, "the fight");
    EXPECT_EQ(boss.heath, 3000);
    EXPECT_EQ(boss.def, kDefence);
    EXPECT_EQ(Live<Boss4Wing>().at(0)->heath, 3000.0f);

    const std::size_t coins = Live<CoinEffControl>().size();
    DestroyWings<Boss4Wing>();
    // Coins already falling may vanish meanwhile, so the number may drop but not rise.
    EXPECT_LE(Live<CoinEffControl>().size(), coins);
}

}  // namespace
}  // namespace morvane
