/*
 * Fires the weapons of craft and drones in a battle and reads the outcome off the scene: how many
 * shots are active, where they head and how long beams burn. Enter picks the craft and its level,
 * and has to come before the craft, the pools or the listener are used. After it a test either
 * calls a volley function directly or sets a firing flag and lets frames pass.
 */
#include "craft/CraftTest.h"

#include "battle/GamePlayEventListener.h"
#include "battle/ListTag.h"
#include "battle/effects/DestroyRocket.h"
#include "battle/effects/ExplosionControl.h"
#include "battle/pools/GameManager.h"
#include "battle/pools/ObjectPoolerManager.h"
#include "core/Constants.h"
#include "craft/SubPlane1Control.h"
#include "craft/weapons/Volleys.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Body.h"

namespace morvane {
namespace {

using Weapon = CraftTest;
using Crew = CraftTest;

int CountOn(const std::vector<Ref<SceneObject>>& objects) {
    return static_cast<int>(
        std::ranges::count_if(objects, [](const auto& one) { return one->ActiveInScene(); }));
}

// Sorted, so that a fan can be compared with a list whatever order its shots come in.
std::vector<int> Headings(const std::vector<SceneObject*>& shots) {
    std::vector<int> headings;
    // Rounding to the nearest degree lets 29.999 pass for 30, where a plain cast would give 29.
    for (const SceneObject* shot : shots) headings.push_back(static_cast<int>(std::lround(shot->Rotation())));
    std::ranges::sort(headings);
    return headings;
}

TEST_F(Weapon, VolleysOfEveryCraftAndDroneGrowWithTheLevelAndStayBalanced) {
    // Shots per volley, with level 1 at index 0. An empty list is all zeros and so expects no
    // shots: craft 6's drone and craft 9 itself work with beams, which have tests of their own
    // below.
    struct Growth {
        std::array<std::size_t, 8> craft, drone;
    };
    const Growth growths[] = {
        {{1, 2, 4, 4, 4, 8, 8, 8}, {1, 1, 1, 1, 3, 3, 3, 3}},
        {{2, 2, 4, 4, 6, 6, 10, 10}, {1, 1, 1, 1, 3, 3, 3, 3}},
        {{2, 2, 2, 4, 4, 4, 7, 7}, {1, 1, 1, 3, 3, 3, 4, 4}},
        {{3, 3, 5, 5, 5, 7, 7, 7}, {1, 1, 1, 1, 3, 3, 3, 3}},
        {{2, 2, 4, 4, 4, 6, 6, 6}, {1, 1, 1, 1, 3, 3, 3, 3}},
        {{1, 1, 3, 3, 3, 7, 7, 7}, {}},
        {{2, 2, 4, 4, 4, 10, 10, 10}, {1, 1, 1, 3, 3, 3, 4, 4}},
        {{2, 2, 2, 4, 4, 4, 8, 8}, {1, 1, 1, 1, 3, 3, 3, 3}},
        {{}, {1, 1, 1, 1, 3, 3, 3, 3}},
        {{2, 4, 4, 5, 5, 5, 9, 9}, {1, 1, 1, 3, 3, 3, 4, 4}},
        {{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}},
        {{1, 1, 2, 2, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}},
    };
    const auto expectVolley = [](std::size_t count, const SceneObject& shooter) {
        // Sums each shot's sideways offset and sideways speed. A mirrored pair cancels out, say
        // -0.2 and 0.2, so anything but zero means a lopsided volley.
        float lean = 0.0f;
        EXPECT_EQ(Shots().size(), count);
        for (SceneObject* shot : Shots()) {
            lean += shot->Position().x - shooter.Position().x + shot->Get<Body>().velocity.x;
            // Cleared at once, or the next volley's count would include these shots.
            shot->SetActive(false);
        }
        EXPECT_NEAR(lean, 0.0f, 1e-3f);
    };
    for (int craft = 1; craft <= 12; ++craft) {
        Enter({.craft = craft});
        const auto& drone =
            *GamePlayEventListener::instance->supportPlane[craft - 1]->FindInChildren<SubPlane1Control>();
        // Falling levels, so that a slant left on a pooled bullet would show.
        for (int level = 8; level >= 1; --level) {
            SCOPED_TRACE(testing::Message() << "craft " << craft << ", level " << level);
            // The level is passed in, so one Enter per craft serves all eight levels.
            FireCraftVolley(craft, level, Craft().Muzzles(craft));
            expectVolley(growths[craft - 1].craft[level - 1], Craft().Object());
            FireDroneVolley(craft, level, drone.Object(), drone.posAtt);
            expectVolley(growths[craft - 1].drone[level - 1], drone.Object());
        }
    }
}

TEST_F(Weapon, FiresAtItsRateAndItsPoolsStopGrowing) {
    Enter({.craft = 6});
    Craft().isFire = true;
    Wait(0.75f);
    ASSERT_EQ(Shots("bullet6").size(), 3U);
    EXPECT_NEAR(Shots().front()->Get<Body>().velocity.y, 6.0f, 1e-4f);
    // Three bullets in 0.75 seconds make about eighty in twenty, so a pool of 30 shows that spent
    // bullets are used again.
    Wait(20.0f);
    EXPECT_EQ(ObjectPoolerManager::Instance->bullet6->PooledObjects.size(), 30U);
}

TEST_F(Weapon, BeamsBurnTwoSecondsAndOnlyThoseThatAreOffRelight) {
    Enter({.craft = 9, .weaponLevel = 4});
    EXPECT_EQ(Craft().laser9[0]->Parent()->Scale(), Vec2(0.8f, 0.75f));
    Craft().isFire = true;
    Wait(1.0f);
    EXPECT_EQ(CountOn(Craft().laser9), 3);
    EXPECT_FLOAT_EQ(Craft().laser9[0]->Scale().y, 0.8f);
    // Put out halfway, this beam is the only one free to relight. At 2.2 seconds the other two
    // have burnt out, while its own two seconds, begun later, are still running.
    Craft().laser9[1]->SetActive(false);
    Wait(1.2f);
    EXPECT_EQ(CountOn(Craft().laser9), 1);
    EXPECT_TRUE(Craft().laser9[1]->Active());
}

TEST_F(Weapon, LargeShotsSplitIntoFans) {
    struct Fan {
        int craft, level;
        std::vector<int> headings;
    };
    // Headings step evenly: ten shots from -74 by 16 end at 70, so the level 7 fans aren't
    // mirrored as those of level 6 are.
    const Fan fans[] = {
        {11, 6, {-60, -30, 0, 30, 60}},
        {11, 7, {-74, -58, -42, -26, -10, 6, 22, 38, 54, 70}},
        {12, 6, {-120, -72, -24, 24, 72, 120}},
        {12, 7, {-120, -94, -68, -42, -16, 10, 36, 62, 88, 114}},
    };
    for (const Fan& fan : fans) {
        Enter({.craft = fan.craft, .weaponLevel = fan.level});
        FireOnce();
        // Stops in the frame of the split, before the fragments can turn. A shot that doesn't
        // split ends the loop after 16 frames and fails the comparison.
        for (int frame = 0; frame < 16 && Shots().size() == 1; ++frame) Frames();
        EXPECT_EQ(Headings(Shots()), fan.headings) << fan.craft;
        EXPECT_EQ(Craft().planeSkeleton[fan.craft - 1]->Get<Rig>().Animation(),
                  fan.level < 7 ? "3-3" : "4-4");
    }
}

TEST_F(Weapon, AFirebirdKeepsItsFirstPreyUntilThatIsGone) {
    Enter({.craft = 11});
    SceneObject& prey = Place(ListTag::TAG_ENEMY, {1.0f, 1.5f});
    SceneObject& bird = ObjectPoolerManager::Instance->bullet11Child->GetPooledObject();
    bird.SetPosition(Craft().Object().Position());
    bird.SetActive(true);
    Frames(2);
    // The newcomer stands on the other side, so a bird that changed its prey would lose its lean
    // to the right, which is a negative rotation.
    Place(ListTag::TAG_ENEMY, {-0.5f, 1.0f});
    Frames(2);
    const float heading = bird.Rotation();
    EXPECT_LT(heading, -15.0f);
    prey.SetActive(false);
    Frames(3);
    EXPECT_NEAR(bird.Rotation(), heading, 10.0f);
}

TEST_F(Weapon, MissilesCurveToATargetAndExplodeAfterASecondAndAHalf) {
    Enter({});
    const Vec2 target = Place(ListTag::TAG_ENEMY, {-1.5f, 3.5f}).Position();
    Craft().fireRocket = true;
    Frames();
    // One frame with the flag up lets off a single salvo.
    Craft().fireRocket = false;
    ASSERT_EQ(Shots("missile").size(), kMissiles);
    Wait(0.5f);
    for (const SceneObject* missile : Shots("missile")) {
        // A dot product above 0.98 means pointing within about 11 degrees of the target.
        EXPECT_GT(glm::dot(missile->Up(), Normalized(target - missile->Position())), 0.98f);
    }
    // The checks at 1.45 and 1.55 seconds enclose the moment of the explosion.
    Wait(0.95f);
    EXPECT_EQ(Shots("missile").size(), kMissiles);
    for (const SceneObject* missile : Shots("missile")) EXPECT_TRUE(missile->TryGet<DestroyRocket>());
    const int blasts = GameManager::Instance()->explosionFix1Pool.Count();
    Wait(0.1f);
    EXPECT_TRUE(Shots("missile").empty());
    // Each missile takes one explosion out of the pool.
    EXPECT_EQ(GameManager::Instance()->explosionFix1Pool.Count(), blasts - kMissiles);
}

TEST_F(Crew, BeamDronesCycleAndLeaveNoBeamBehindWhenTheLevelFalls) {
    Enter({.craft = 6, .weaponLevel = 5});
    const auto& beams = GamePlayEventListener::instance->laserSupport6;
    GamePlayEventListener::instance->supportPlane[5]->SetActive(true);
    Wait(1.9f);
    EXPECT_EQ(CountOn(beams), 6);
    // Level 4 lights two beams where level 5 lights six. The zero in between shows that all six
    // went out first, not just the surplus four.
    Craft().level = 4;
    Wait(0.3f);
    EXPECT_EQ(CountOn(beams), 0);
    Wait(0.5f);
    EXPECT_EQ(CountOn(beams), 2);
}

TEST_F(Crew, WearsTheTrimmingsOfItsLevelAndStopsFiringAtTheWin) {
    Constants::SetLevelSupport(3);
    Enter({});
    SceneObject& crew = *GamePlayEventListener::instance->supportPlane[0];
    crew.SetActive(true);
    Frames();
    EXPECT_TRUE(crew.FindInChildren<SubPlane1Control>()->effectTrail->Active());
    EXPECT_FALSE(crew.FindInChildren<SubPlane1Control>()->shield->Active());
    // Shots fired after the win would raise the count above two.
    Constants::won = true;
    Wait(0.4f);
    EXPECT_EQ(Shots("bulletSP1").size(), 2U);
}

}  // namespace
}  // namespace morvane
