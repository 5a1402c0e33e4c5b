/*
 * Checks contacts, queries and motion with circles and boxes whose results can be worked out by
 * hand. Colliders belong to layers, and a pair of layers has contacts only after EnableContacts.
 * Each Feeler spells the contacts it hears as letters, so one string shows their number and order.
 * Physics moves in steps of a sixtieth of a second, one to a frame here.
 */
#include "platform/physics/Physics.h"

#include "platform/base/Random.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

// Spells its contacts: b for begin, s for stay, e for end.
struct Feeler : Component {
    std::string heard;
    bool spentOnContact = false;

    void OnContactBegin(Collider& /*other*/) override {
        heard += 'b';
        // Switches the object off in the middle of a physics step, while other contacts may still
        // be due.
        if (spentOnContact) Object().SetActive(false);
    }
    void OnContactStay(Collider& /*other*/) override { heard += 's'; }
    void OnContactEnd(Collider& /*other*/) override { heard += 'e'; }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { Physics::EnableContacts("Shot", "Target"); }

    static Feeler& Ball(PhysicsLayer layer, Vec2 position) {
        auto& feeler = Make<Feeler>();
        // With a radius of 0.5, two balls touch when their centres are at most 1 apart.
        feeler.Object().Add<CircleCollider>(layer, 0.5f);
        feeler.Object().SetPosition(position);
        return feeler;
    }
};

TEST_F(PhysicsTest, BothSidesHearAPassageAndOtherLayersHearNothing) {
    Feeler& target = Ball("Target", {0, 0});
    Feeler& bystander = Ball("Scenery", {0, 0});
    Feeler& shot = Ball("Shot", {0, -2.1f});
    shot.Object().Add<Body>().velocity = {0, 42};  // 0.7 a step
    Frames(8);
    // The shot stands at -1.4, -0.7, 0, 0.7 and 1.4 after the first five steps. It touches from
    // -0.7 to 0.7, which gives one begin, two stays and an end.
    EXPECT_EQ(target.heard, "bsse");
    EXPECT_EQ(shot.heard, "bsse");
    EXPECT_EQ(bystander.heard, "");
}

TEST_F(PhysicsTest, ASpentShotHitsOneTargetAndHitsAfreshWhenReusedInPlace) {
    Feeler& shot = Ball("Shot", {0, 0});
    shot.spentOnContact = true;
    Feeler& first = Ball("Target", {0.1f, 0});
    // Also touches the shot from the start, but the first contact has already switched the shot
    // off.
    Feeler& second = Ball("Target", {-0.1f, 0});
    Frames();
    // Back on before the next step and in the same place, yet it must count as a new contact and
    // not as a stay.
    shot.Object().SetActive(true);
    Frames(2);
    EXPECT_EQ(shot.heard, "bb");
    // The end comes one step after the shot goes off for good. The shot, being off, doesn't hear
    // it.
    EXPECT_EQ(first.heard, "bbe");
    EXPECT_EQ(second.heard, "");
}

TEST_F(PhysicsTest, ABoxTurnsAndScalesWithItsObject) {
    SceneObject& beam = Make<BoxCollider>("Shot", Vec2(2, 0.1f)).Object();
    beam.SetLocalRotation(45);
    beam.SetScale(3);
    // About 2.8 from the centre along the beam, which it reaches only because of the scale.
    Feeler& onTheBeam = Ball("Target", {2, 2});
    // Inside the upright rectangle around the beam, but about 2.1 from its centre line.
    Feeler& onlyWithinItsBounds = Ball("Target", {1.5f, -1.5f});
    Frames();
    EXPECT_EQ(onTheBeam.heard, "b");
    EXPECT_EQ(onlyWithinItsBounds.heard, "");
}

TEST_F(PhysicsTest, InACrowdOnAndOffTheScreenEveryTouchingPairIsFoundOnce) {
    Physics::EnableContacts("Target", "Target");
    std::vector<Feeler*> balls;  // every other one is a shot
    for (int index = 0; index < 300; ++index)
        balls.push_back(
            &Ball(index % 2 ? "Shot" : "Target", {Random::Range(-7.f, 7.f), Random::Range(-7.f, 7.f)}));
    Frames();
    for (std::size_t i = 0; i < balls.size(); ++i) {
        std::size_t touching = 0;
        for (std::size_t j = 0; j < balls.size(); ++j) {
            const float distance =
                glm::distance(balls[i]->Object().Position(), balls[j]->Object().Position());
            // Counts the pairs the slow way. Two shots don't count, as their layer has no contacts
            // with itself. A pair found twice would show as an extra letter.
            if (i != j && !(i % 2 && j % 2) && distance <= 1.0f) ++touching;
        }
        EXPECT_EQ(balls[i]->heard, std::string(touching, 'b')) << i;
    }
}

TEST_F(PhysicsTest, TheCircleQueryFindsTheNearestOfItsLayer) {
    Ball("Target", {2, 0});
    Ball("Shot", {0, 0});
    Feeler& nearest = Ball("Target", {0, 1.2f});
    // Brings the new colliders into the physics world without running a frame.
    Wake();
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 3, "Target"), &nearest.Object().Get<Collider>());
    // The query reaches a ball's edge, not only its centre, but 0.6 + 0.5 is still less than 1.2.
    EXPECT_EQ(Physics::OverlapCircle({0, 0}, 0.6f, "Target"), nullptr);
}

TEST_F(PhysicsTest, GravityDragAndAOneStepForceActOnABody) {
    auto& falling = Make<Body>();
    falling.gravityScale = 1;
    falling.drag = 5;
    auto& pushed = Make<Body>();
    pushed.mass = 2;
    pushed.AddForce({120, 0});
    Wait(3);
    // Speed settles where drag balances gravity, at gravity divided by drag, and three seconds are
    // ample for that.
    EXPECT_NEAR(falling.velocity.y, Body::kGravity.y / 5, 0.01f);
    // The force acts for one step: 120 / 2 / 60 gives a speed of 1, which makes 3 units in three
    // seconds.
    EXPECT_NEAR(pushed.Object().Position().x, 3, 0.001f);
}

}  // namespace
}  // namespace morvane
