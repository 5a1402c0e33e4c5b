/*
 * Checks what hits, skills, kills and removals do to enemies and to the counters behind score,
 * achievements and pools. First the damage rules are tested as plain arithmetic, then each kind of
 * target is struck with each weapon in the arena, and the rest covers single events. Tests spawn
 * enemies through Meet or a Play function, then overwrite fields such as currentHP or randomAttack
 * to force what would otherwise take time or luck. Strike and Wait park the craft and refill its
 * energy, so a test that watches the craft's energy steps single frames instead.
 */
#include "Arena.h"

#include "battle/effects/CoinEffControl.h"
#include "battle/pools/GameManager.h"
#include "battle/scenery/CameraShake.h"
#include "craft/SkillRankController.h"
#include "enemies/CamiAni.h"
#include "enemies/EnemyBullet1.h"
#include "enemies/EnemyControl.h"
#include "enemies/Itemcontroller.h"
#include "enemies/bosses/Boss.h"
#include "enemies/bosses/BossWing.h"
#include "enemies/hazards/StoneController.h"
#include "enemies/hazards/TrapElement.h"
#include "enemies/minibosses/CaptianControl.h"
#include "enemies/minibosses/NPCMain1Controll.h"
#include "enemies/waves/WaveManager.h"
#include "platform/emitters/EmittedBullet.h"
#include "platform/physics/Body.h"
#include "platform/render/Drawable.h"
#include "platform/scene/World.h"
#include "rewards/KESHAchievementWrapper.h"
#include "rewards/KESHMissionWrapper.h"

namespace morvane {
namespace {

using Rule = Damage::Rule;

TEST(DamageRules, SetAttackAgainstDefenceWithTheirOddSteps) {
    constexpr int kDefence = 100;
    // Leads are picked on both sides of each step. Standard damage stays at 30 up to a lead of 10
    // and drops to 11 at a lead of 11, where the lead itself begins to count: once for a shot,
    // three times for a beam, twice for a beam on a boss.
    const struct {
        int lead;
        float standard, boss, beam, bossBeam;
    } rows[] = {
        {-1, 20, 20, 70, 70}, {0, 30, 30, 100, 100}, {5, 30, 5, 70, 10},
        {10, 30, 10, 70, 20}, {11, 11, 11, 33, 22},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lead);
        // A lead of 11 means an attack of 111 against a defence of 100.
        const auto damage = [&](Rule rule) { return Damage{rule}.Against(kDefence, {kDefence + row.lead}); };
        EXPECT_EQ(damage(Rule::Standard), row.standard);
        EXPECT_EQ(damage(Rule::Boss), row.boss);
        EXPECT_EQ(damage(Rule::Beam), row.beam);
        EXPECT_EQ(damage(Rule::BossBeam), row.bossBeam);
    }
}

// What each weapon takes off a kind, with an attack of 210, a support damage of 50 and missiles of 70.
struct Target {
    const char* name;
    int code;
    // In the order of the tags danta, danta2, dan5, dan3, bullet9 and danta26 in the test.
    float shot, crewShot, missile, laser, beam, crewBeam;
    bool stopsCrewShots;
    // Kinds keep their health in fields of different names and types, so each brings its own
    // reader.
    float (*health)(const Hostile&);
};

template <class T, auto field>
float HealthOf(const Hostile& hostile) {
    // The cast to a reference throws when the target isn't of the kind its row claims, rather than
    // reading a wrong field. Whole-number health becomes a float here.
    return static_cast<float>(dynamic_cast<const T&>(hostile).*field);
}

class EachTarget : public Arena, public testing::WithParamInterface<Target> {};

TEST_P(EachTarget, TakesItsOwnDamageFromEachWeapon) {
    const Target& kind = GetParam();
    const Hostile* target = &Meet<Hostile>(kind.code);
    // During its entry a boss ignores some weapons, which would spoil the figures.
    if (kBossCodes.Holds(kind.code)) Await([] { return Constants::isFire; }, "the fight");
    // A boss that has wings in play is represented by one of them, since they are hit by rules of
    // their own.
    if (!Live<BossWing>().empty()) target = Live<BossWing>().front();
    Wait(1.0f);
    Constants::dmgSupport = 50;
    Constants::dmgRocket = 70;

    const std::tuple<const char*, float, bool> weapons[] = {
        {"danta", kind.shot, true},    {"danta2", kind.crewShot, kind.stopsCrewShots},
        {"dan5", kind.missile, true},  {"dan3", kind.laser, false},
        {"bullet9", kind.beam, false}, {"danta26", kind.crewBeam, false}};
    for (const auto& [tag, damage, usedUp] : weapons) {
        // Compared before and after each strike, because the losses of all six weapons add up on
        // one target.
        const float before = kind.health(*target);
        EXPECT_EQ(Strike(*target, tag), usedUp) << tag;
        EXPECT_NEAR(before - kind.health(*target), damage, 0.001f) << tag;
        // A common enemy's damage tick comes three times in 0.7 seconds, so this pause outlasts it
        // and no strike is swallowed by the one before.
        Wait(0.4f);
    }
}

// With 210 against a defence of 10 a shot takes 200 and a beam three times that, 600, but only 400
// from a boss. Meteors and trap nodes take the full 210. A Boss4Wing loses nothing to a crew shot
// and still uses it up.
const Target kTargets[] = {
    {"Common", 1, 200, 16, 70, 60, 600, 50, false, HealthOf<EnemyControl, &EnemyControl::currentHP>},
    {"Captain", 31, 200, 12, 70, 100, 600, 30, true, HealthOf<Captian, &Captian::energy>},
    {"SubBoss", 11, 200, 12, 70, 100, 600, 30, true, HealthOf<NPCMain1Controll, &NPCMain1Controll::heath>},
    {"Meteor", 42, 210, 16, 70, 60, 210, 50, false, HealthOf<StoneController, &StoneController::currentHP>},
    {"TrapNode", 51, 210, 50, 210, 120, 210, 50, false, HealthOf<TrapElement, &TrapElement::currentHP>},
    {"Boss1", 21, 200, 12, 70, 100, 400, 30, true, HealthOf<Boss, &Boss::heath>},
    {"Boss3Wing", 23, 0.5f, 0.3f, 3, 2, 2, 1, true, HealthOf<BossWing, &BossWing::heath>},
    {"Boss4Wing", 24, 110, 0, 50, 50, 30, 30, true, HealthOf<BossWing, &BossWing::heath>},
};
// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Kinds, EachTarget, testing::ValuesIn(kTargets),
                         [](const auto& target) { return target.param.name; });

using Damaging = Arena;

TEST_F(Damaging, LastingContactsShareOneTickAndTheFlashPasses) {
    auto& enemy = Meet<EnemyControl>(1);
    SceneObject& laser = Projectile("dan3", enemy.Object().Position());
    SceneObject& other = Projectile("dan3", enemy.Object().Position());
    Wait(0.7f);
    // Three ticks of 60 make 180. Two lasers counted separately would have taken 360.
    EXPECT_EQ(enemy.heath - enemy.currentHP, 3 * 60);
    EXPECT_NE(enemy.spriteRenderer->color, kWhite);
    EXPECT_TRUE(Driver::IsActive("enemy/hpBar"));

    // Both have to go, as either one alone would keep the contact and the flash alive.
    laser.Destroy();
    other.Destroy();
    Wait(0.3f);
    EXPECT_EQ(enemy.spriteRenderer->color, kWhite);
}

TEST_F(Damaging, TheAreaSkillReachesOnlyTheScreenAndHitsMeteorsTwiceAsHard) {
    // Enemy 2 is placed outside the screen, as the one that has to stay unhurt.
    PlayNew({Grid({{1, 14, 3}, {2, 9, 3}, {41, 14, 5}}, 0.0f)});
    SkillRankController::instance->dmgReceive = 25;
    SkillRankController::instance->destroySkill->SetActive(true);
    // Time for two ticks: 50 off the enemy on the screen and 100 off the meteor.
    Wait(0.7f);
    SkillRankController::instance->destroySkill->SetActive(false);
    // Lets the mark of a lasting hit clear, which is checked below.
    Wait(1.0f);

    for (const EnemyControl* enemy : Live<EnemyControl>()) {
        EXPECT_EQ(enemy->heath - enemy->currentHP, enemy->idEnemy == 1 ? 2 * 25 : 0);
        EXPECT_FALSE(enemy->onStayDmg);
    }
    const StoneController& meteor = *Live<StoneController>().at(0);
    EXPECT_EQ(meteor.health - meteor.currentHP, 2 * 50);
}

TEST_F(Damaging, AKillPaysScoreCoinsHealthAndTheWavesPickUp) {
    auto& enemy = Meet<EnemyControl>(1, 3, 3);
    // Replaces the value the enemy drew at its spawn, so that the number of coins is certain.
    enemy.rand = 2;
    SkillRankController::instance->hpSteal = 5.0f;
    Craft().energy = 100.0f;
    Projectile("dan6", enemy.Object().Position());
    // A single frame and no Wait, which would refill the energy and hide the gain from 100 to 105.
    game.Frame();

    EXPECT_EQ(Constants::lastscore, kScore);
    EXPECT_EQ(Constants::totalHit, 1);
    EXPECT_EQ(Craft().energy, 105.0f);
    EXPECT_EQ(Live<CoinEffControl>().size(), 2U);
    EXPECT_EQ(KESHAchievementWrapper::m0_Col_KillEnemy, 1);
    EXPECT_EQ(KESHMissionWrapper::m6_Col_KillEnemy, 1);
    ASSERT_EQ(Live<Itemcontroller>().size(), 1U);
    EXPECT_EQ(Live<Itemcontroller>()[0]->Object().Tag(), "itemenery");
    // Still there at 5.9 seconds and gone at 6.1, so the pick-up lasts about six.
    Wait(5.9f);
    EXPECT_EQ(Live<Itemcontroller>().size(), 1U);
    Wait(0.2f);
    EXPECT_TRUE(Live<Itemcontroller>().empty());
}

TEST_F(Damaging, WavePickUpsEndAfterLevelFive) {
    // The same drop that paid out on level 3 above yields nothing on level 6.
    Strike(Meet<EnemyControl>(1, 6, 3), "dan6");
    EXPECT_TRUE(Live<Itemcontroller>().empty());
}

TEST_F(Damaging, TwoCausesInOneFrameRemoveAnEnemyOnce) {
    auto& enemy = Meet<EnemyControl>(1);
    const int idle = GameManager::Instance()->enemyPool.Count();
    // Lost health and the order to destroy everything both fall due in the next frame. Removing
    // the enemy twice would show in the wave's count, the kill counters or the pool.
    enemy.currentHP = 0;
    GameManager::isDestroyAll = true;
    game.Frame();

    EXPECT_EQ(Constants::totalHit, 1);
    EXPECT_EQ(Constants::lastscore, 0);
    EXPECT_EQ(KESHAchievementWrapper::m0_Col_KillEnemy, 1);
    EXPECT_EQ(WaveManager::instance->countEnemy, 0);
    EXPECT_EQ(GameManager::Instance()->enemyPool.Count(), idle + 1);
}

TEST_F(Damaging, DestroyAllSparesSubBossesAndTrapsAndClearsEveryBullet) {
    PlayNew({Grid({{1, 14, 3}, {31, 14, 4}, {41, 14, 5}, {11, 12, 2}, {51, 13, 0}}, 0.0f)});
    Live<EnemyControl>().at(0)->randomAttack = 1;
    // Both sorts of bullet have to be in flight, or finding none afterwards would prove nothing.
    Await([] { return !Live<EnemyBullet1>().empty() && !Live<EmittedBullet>().empty(); }, "bullets");
    GameManager::isDestroyAll = true;
    game.Frame();

    // Of five, the sub-boss and the trap stay. Three go, but only two of them pay score.
    EXPECT_EQ(WaveManager::instance->countEnemy, 2);
    EXPECT_EQ(Constants::lastscore, 2 * kScore);
    EXPECT_TRUE(Live<EnemyBullet1>().empty());
    EXPECT_TRUE(Live<EmittedBullet>().empty());
}

TEST_F(Damaging, LeavingTheBattleCountsNoKills) {
    PlayNew(
        {Grid({{10, 14, 3}, {31, 14, 4}, {41, 14, 5}, {11, 12, 2}, {51, 13, 0}, {58, 0, 2}, {21}}, 0.0f)});
    EXPECT_EQ(WaveManager::instance->countEnemy, 7);
    // Loading the scene again tears down all seven enemies, and being torn down mustn't pass for
    // being killed.
    Scenes::Load("GamePlay");
    game.Frame();
    EXPECT_EQ(KESHAchievementWrapper::m0_Col_KillEnemy, 0);
    EXPECT_EQ(KESHAchievementWrapper::m7_Col_Boss, 0);
}

TEST_F(Damaging, QuittingTheGameCountsNoKills) {
    Meet<EnemyControl>(1);
    World::Current().QuitApplication();
    EXPECT_EQ(KESHAchievementWrapper::m0_Col_KillEnemy, 0);
}

TEST_F(Damaging, UnderTheOldFormatOnlyACommonEnemysDeathIsAKill) {
    // Two enemies of code 1 on path 8. One is killed and the other flies off, so a count of two
    // would mean that leaving was taken for a kill.
    PlayOld({{8, 1, 2}});
    Live<EnemyControl>().at(0)->currentHP = 0;
    Await([] { return Live<EnemyControl>().empty(); }, "the other one to leave");
    EXPECT_EQ(KESHAchievementWrapper::m0_Col_KillEnemy, 1);
}

TEST_F(Damaging, AShooterAimsAtTheCraftFromInsideTheBoxAndSetsTheSharedDamage) {
    auto& enemy = Meet<EnemyControl>(3);
    enemy.randomAttack = 1;
    // Just outside the box: three seconds bring no shot here, while one second is enough at x =
    // 1.7 below.
    enemy.Object().SetPosition({2.0f, 1.0f});
    Wait(3.0f);
    EXPECT_TRUE(Live<EnemyBullet1>().empty());

    enemy.Object().SetPosition({1.7f, -0.8f});
    Wait(1.0f);
    ASSERT_EQ(Live<EnemyBullet1>().size(), 1U);
    const Vec2 heading = Normalized(Live<EnemyBullet1>()[0]->Object().Get<Body>().velocity);
    // Wait has parked the craft at (-2.3, -3.8). From (1.7, -0.8) that is (-4, -3), of length 5,
    // hence (-0.8, -0.6).
    EXPECT_NEAR(glm::distance(heading, Vec2(-0.8f, -0.6f)), 0.0f, 0.01f);
    EXPECT_EQ(EnemyBullet1::instance->damage, enemy.atk);
}

TEST_F(Damaging, TheMineLayerBurstsOnceAndShakesTheCamera) {
    auto& enemy = Meet<EnemyControl>(10);
    // Keeps its ordinary fire out of the count, so that the bullets found belong to the burst.
    enemy.randomAttack = 0;
    Strike(enemy, "dan6");
    Wait(0.2f);
    const std::size_t burst = Live<EmittedBullet>().size();
    EXPECT_GT(burst, 0U);
    const SceneObject& camera = CamiAni::instance->Object();
    EXPECT_EQ(CamiAni::instance->_ani.Get(), camera.TryGet<CameraShake>());
    EXPECT_NE(camera.Position(), Vec2(0.0f));

    Wait(0.3f);
    // An equal number 0.3 seconds later shows that the burst isn't repeated.
    EXPECT_EQ(Live<EmittedBullet>().size(), burst);
    EXPECT_EQ(CamiAni::instance->Object().Position(), Vec2(0.0f));
}

// A pause holds the shake, with the camera at rest behind the panel, until the battle goes on.
TEST_F(Damaging, APauseHoldsTheCamerasShakeUntilTheBattleGoesOn) {
    auto& enemy = Meet<EnemyControl>(10);
    enemy.randomAttack = 0;
    Strike(enemy, "dan6");
    Wait(0.1f);
    Constants::isGamePaused = true;
    Time::SetScale(0.0f);
    // Twice the half second after which an unpaused shake is over, so time left on it proves that
    // it was held.
    game.Wait(1.0f);
    const SceneObject& camera = CamiAni::instance->Object();
    EXPECT_EQ(camera.Position(), Vec2(0.0f));
    EXPECT_GT(Constants::isShake, 0.0f);

    Constants::isGamePaused = false;
    // The time scale has to be restored as well as the flag, or the shake would have no time to
    // run on.
    Time::SetScale(1.0f);
    game.Frame();
    EXPECT_NE(camera.Position(), Vec2(0.0f));
    Wait(0.5f);
    EXPECT_EQ(camera.Position(), Vec2(0.0f));
}

TEST_F(Damaging, AShotIsHarmlessAboveTheScreenAndArmedAgainWhenReused) {
    auto& enemy = Meet<EnemyControl>(1);
    SceneObject& shot = Projectile("danta", {0.0f, 4.5f});
    // One frame above the screen disarms the shot, and it stays so even when moved onto the enemy.
    game.Frame();
    shot.SetPosition(enemy.Object().Position());
    game.Frame();
    EXPECT_EQ(enemy.currentHP, enemy.heath);

    // Switching it off and on is what reuse from a pool amounts to, and it arms the shot again.
    shot.SetActive(false);
    shot.SetActive(true);
    game.Frame();
    EXPECT_LT(enemy.currentHP, enemy.heath);
}

}  // namespace
}  // namespace morvane
