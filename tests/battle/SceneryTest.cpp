/*
 * Checks the parts that move by themselves around a battle: rocks, the camera's shake, followers
 * and coins, scrolling textures and fused rockets. The first tests build single components in a
 * bare engine, and the last two use the backdrop and the explosion pool of an entered level. Each
 * lets a chosen time pass and compares positions, offsets or active flags, so the waits are set
 * just before and just after the moment when something should change. Pausing is a flag in
 * Constants, apart from the time scale, and components heed the two differently.
 */
#include "battle/effects/CoinControl.h"
#include "battle/effects/DestroyRocket.h"
#include "battle/effects/FollowObject.h"
#include "battle/pools/GameManager.h"
#include "battle/scenery/CameraShake.h"
#include "battle/scenery/FPSController.h"
#include "battle/scenery/QuadControl.h"
#include "battle/scenery/Rock.h"
#include "battle/scenery/RockController.h"
#include "core/Constants.h"
#include "platform/render/ScrollingTexture.h"
#include "platform/widgets/Text.h"
#include "support/BattleTest.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

using SceneryTest = EngineTest;

TEST_F(SceneryTest, RocksAreReusedAndStandStillInAPause) {
    auto& launcher = Make<RockController>();
    launcher.rock.fill(
        [](SceneObject& parent) -> SceneObject& { return parent.AddChild("rock").Add<Rock>().Object(); });
    // With a single rock, a launch while it is out has nothing to use, and a second child would
    // show that the launcher made another.
    launcher.pooledAmount = 1;
    launcher.moveTime = 4.0f;

    Wait(4.5f);
    const SceneObject& rock = *launcher.Object().Children().front();
    ASSERT_TRUE(rock.Active());
    const Vec2 place = rock.Position();

    // The launches at 8 s and 12 s find no idle rock; this one's time is up at 14 s.
    Constants::isGamePaused = true;
    Wait(10.0f);
    EXPECT_EQ(rock.Position(), place);
    EXPECT_FALSE(rock.Active());

    // This reaches 16.5 s, past the launch at 16 s, which finds the rock idle again even though
    // the pause is still on.
    Wait(2.0f);
    EXPECT_TRUE(rock.Active());
    EXPECT_EQ(launcher.Object().Children().size(), 1U);
}

TEST_F(SceneryTest, AShakeRunsDownAndLeavesItsObjectAtRest) {
    constexpr Vec2 kRest{1.0f, 2.0f};
    auto& shake = Make<CameraShake>();
    shake.Object().SetPosition(kRest);
    shake.decreaseFactor = 2.0f;
    // At a decrease of 2 a second this shake of 1 lasts 0.5 s: at 0.4 s it is still on, at 0.6 s
    // it is over.
    Constants::isShake = 1.0f;

    Wait(0.4f);
    EXPECT_NE(shake.Object().Position(), kRest);
    EXPECT_LE(glm::distance(shake.Object().Position(), kRest), shake.shakeAmount);
    Wait(0.2f);
    // Compared exactly, since the object must be put back on its place and not just be left near
    // it.
    EXPECT_EQ(shake.Object().Position(), kRest);
    EXPECT_EQ(Constants::isShake, 0.0f);
}

TEST_F(SceneryTest, AFollowerKeepsUpButACoinFliesOnlyOnceToWhereTheCraftWas) {
    constexpr Vec2 kFirst{1.0f, -2.0f};
    constexpr Vec2 kLater{-2.0f, 1.0f};
    SceneObject& craft = Scenes::Root().AddChild("Player", kFirst);
    auto& follower = Make<FollowObject>();
    follower.target = craft;
    auto& coin = Make<CoinControl>();
    coin.inside = true;

    Wait(0.5f);
    // The craft moves while both are under way. The follower must end at the new place, the coin
    // at the one where the craft stood first.
    craft.SetPosition(kLater);
    Wait(2.0f);
    EXPECT_EQ(follower.Object().Position(), kLater);
    EXPECT_LT(glm::distance(coin.Object().Position(), kFirst), 0.001f);

    // The follower must cope with a target that is gone, and stay where it was.
    craft.Destroy();
    Frames(2);
    EXPECT_EQ(follower.Object().Position(), kLater);
}

TEST_F(SceneryTest, AQuadCyclesFromItsOwnBeginningAndTheOverlayTellsTheFrameTime) {
    // Time that passes before the quad exists must not count. From its own start it gets 2.5 x 0.5
    // = 1.25, which wraps to 0.25; from the engine's start it would be 0.4.
    Wait(0.3f);
    auto& quad = Make<QuadControl>();
    quad.texture = quad.Object().Add<ScrollingTexture>();
    quad.speed = 0.5f;
    const SceneObject& overlay = Make<FPSController>().Object();

    Wait(2.5f);
    EXPECT_NEAR(quad.texture->offset.y, 0.25f, 0.02f);
    EXPECT_EQ(overlay.FindInChildren<Text>()->GetText(), "16.7 ms (60 fps)");
}

using BackdropTest = BattleTest;

// The ground scrolls with the battle; the clouds over it drift by the clock, so only a halt stops them.
TEST_F(BackdropTest, TheCloudsDriftOnWhileTheGroundWaitsForAFallenCraft) {
    Enter(5);
    SceneObject& theme = *MapControll::instance->meadow;
    const ScrollingTexture& ground = theme.Find("ground")->Get<ScrollingTexture>();
    const auto* clouds = theme.Find("near")->TryGet<QuadControl>();
    ASSERT_NE(clouds, nullptr);
    // At a speed of zero the comparisons of drift below would prove nothing.
    ASSERT_GT(clouds->speed, 0.0f);
    const auto drift = [&clouds](float before) {
        // The offset wraps at 1, so a plain difference can be negative: from 0.95 to 0.05 gives
        // 0.1 here. It holds for a drift of less than one whole turn.
        return glm::fract(clouds->texture->offset.y - before + 1.0f);
    };

    const float cloudsAt = clouds->texture->offset.y;
    game.Wait(1.0f);
    EXPECT_NEAR(drift(cloudsAt), clouds->speed, 0.002f);

    Constants::isGamePaused = true;  // as when the craft is shot down
    const float groundAt = ground.offset.y;
    const float cloudsThen = clouds->texture->offset.y;
    game.Wait(1.0f);
    EXPECT_EQ(ground.offset.y, groundAt);
    EXPECT_NEAR(drift(cloudsThen), clouds->speed, 0.002f);

    Time::SetScale(0.0f);
    const float cloudsHalted = clouds->texture->offset.y;
    game.Wait(1.0f);
    EXPECT_EQ(clouds->texture->offset.y, cloudsHalted);
    // The scale is shared by everything that runs on game time, so it is put back.
    Time::SetScale(1.0f);
}

using FuseTest = BattleTest;

TEST_F(FuseTest, ARocketBlowsUpAfterItsTimeEachTimeItIsLaunched) {
    Enter(2);
    const auto& explosions = GameManager::Instance()->explosionFix1Pool;
    SceneObject& rocket = Scenes::Root().AddChild("fusedRocket");
    rocket.Add<DestroyRocket>().timeDes = 0.5f;
    // The second launch shows that the fuse starts afresh when the rocket is activated again.
    for (int launch = 0; launch < 2; ++launch) {
        // Read on each pass, because the first blast is still out of the pool when the second
        // launch begins.
        const int idle = explosions.Count();
        rocket.SetActive(true);
        game.Wait(0.4f);
        EXPECT_TRUE(rocket.Active());
        game.Wait(0.2f);
        EXPECT_FALSE(rocket.Active());
        EXPECT_EQ(explosions.Count(), idle - 1);
    }
}

}  // namespace
}  // namespace morvane
