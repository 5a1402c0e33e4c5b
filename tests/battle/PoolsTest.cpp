/*
 * Checks how objects leave a pool and come back to it, from a bare ObjectPooling of tokens up to
 * the pools of a running battle. The first tests run on local objects without an engine. The
 * battle tests call Enter before they reach for the instances of GameManager or
 * ObjectPoolerManager, take an object out, let game time pass and then compare idle counts or the
 * object's active flag.
 */
#include "battle/effects/CoinEffControl.h"
#include "battle/effects/ExplosionControl.h"
#include "battle/effects/ShowScoreText.h"
#include "battle/pools/GameManager.h"
#include "battle/pools/ObjectPoolerManager.h"
#include "support/BattleTest.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

struct Token : Tracked {
    int resets = 0;
};

TEST(ObjectPoolingTest, HandsOutTheLastStoredAndNeverOneObjectTwice) {
    Token first;
    Token second;
    ObjectPooling<Token> pool(2, nullptr, nullptr);
    pool.Store(first);
    pool.Store(second);
    // Stored twice on purpose: a second entry would make the next two calls hand out this same
    // token, instead of second, then first, then nothing.
    pool.Store(second);

    EXPECT_EQ(pool.New().Get(), &second);
    EXPECT_EQ(pool.New().Get(), &first);
    EXPECT_FALSE(pool.New());

    pool.Store(second);
    EXPECT_EQ(pool.New().Get(), &second);
}

TEST(ObjectPoolingTest, ResetsAnObjectThatItHadToMake) {
    Token made;
    // The pool starts empty, so New has to call the maker, and the reset must run once on what it
    // made. The count stays 0 because the token is in use, not idle.
    ObjectPooling<Token> pool(
        0, [](Token& token) { ++token.resets; }, [&made]() -> Token& { return made; });
    EXPECT_EQ(pool.New()->resets, 1);
    EXPECT_EQ(pool.Count(), 0);
}

using ObjectPoolerTest = EngineTest;

TEST_F(ObjectPoolerTest, ReusesTheFirstFreeCopyAndGrowsByOne) {
    auto& pool = Make<ObjectPooler>();
    pool.PoolLength = 2;
    pool.Initialize();
    for (int shot = 0; shot < 3; ++shot) pool.GetPooledObject().SetActive(true);
    ASSERT_EQ(pool.PooledObjects.size(), 3U);

    // Freed in reverse order, so that getting index 1 shows a search by place in the list and not
    // by time of release.
    pool.PooledObjects[2]->SetActive(false);
    pool.PooledObjects[1]->SetActive(false);
    EXPECT_EQ(&pool.GetPooledObject(), pool.PooledObjects[1].Get());
}

using PoolsTest = BattleTest;

TEST_F(PoolsTest, ABattleStartsCleanWithOnlyTheBulletsItNeeds) {
    // Stands for a flag left over from an earlier battle, which Enter has to clear.
    GameManager::isDestroyAll = true;
    Enter(1);
    EXPECT_FALSE(GameManager::isDestroyAll);
    EXPECT_TRUE(ObjectPoolerManager::Instance->bullet12_3) << "the wingman's";
    EXPECT_FALSE(ObjectPoolerManager::Instance->bullet11_1);

    Enter(2);
    EXPECT_FALSE(ObjectPoolerManager::Instance->bullet12_3);
}

TEST_F(PoolsTest, EffectsGoBackToTheirOwnPoolsExceptTheBombsBlast) {
    Enter(2);
    GameManager& hub = *GameManager::Instance();
    hub.explosionFix2Pool.New()->SetInfo({0, 2});
    hub.explosion_AllPool.New()->SetInfo({0, 2});
    hub.scoreAddedPool.New()->SetInfo(4321, {0, 2});
    game.Wait(0.5f);
    EXPECT_TRUE(Driver::Shows("4321"));
    // One of five is still out at 0.5 s; by 2.1 s it is idle again and the count below is back at
    // 5.
    EXPECT_EQ(hub.explosionFix2Pool.Count(), 4);

    game.Wait(1.6f);
    EXPECT_EQ(hub.scoreAddedPool.Count(), 15);
    EXPECT_EQ(hub.explosionFix2Pool.Count(), 5);
    EXPECT_EQ(hub.explosion_AllPool.Count(), 1);
}

TEST_F(PoolsTest, ANearCoinFliesToTheCraftAndAFarOneSinksAway) {
    Enter(2);
    GameManager& hub = *GameManager::Instance();
    // From here the first coin starts about 4.7 units away and the second 1.2, one on each side of
    // the craft's reach.
    Craft().Object().SetPosition({-2.0f, 0.0f});

    hub.goldPool.New()->SetInfo({2.0f, -2.5f});
    game.Wait(5.0f);
    EXPECT_EQ(Constants::mGoldGetInGame, 0);
    EXPECT_EQ(hub.goldPool.Count(), 150);

    hub.goldPool.New()->SetInfo({-0.8f, 0.0f});
    game.Wait(0.5f);
    EXPECT_GT(Constants::mGoldGetInGame, 0);
    EXPECT_EQ(hub.goldPool.Count(), 150);
}

TEST_F(PoolsTest, EveryEdgeTakesBackABulletThatLeaves) {
    Enter(2);
    // One point beyond each edge: top, bottom, left and right.
    for (const Vec2 outside : {Vec2(0, 6), Vec2(0, -6), Vec2(-4, 0), Vec2(4, 0)}) {
        SceneObject& bullet = ObjectPoolerManager::Instance->DanDichPooler->GetPooledObject();
        bullet.SetPosition(outside);
        bullet.SetActive(true);
        game.Frame();
        EXPECT_FALSE(bullet.Active()) << outside.x << ", " << outside.y;
    }
}

}  // namespace
}  // namespace morvane
