/*
 * Checks tweens, path flights, state machines and rigs by letting engine time pass and looking at
 * one object. Work is started by a call, and Wait or Frames then carries it forward at 60 frames a
 * second. The expected values follow from that step, so a change to the frame rate or to the
 * default tween time of one second would alter them. Finished tweens report through a callback
 * tied to an object.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/animation/NamedPath.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "platform/base/Log.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AnimationTest : public EngineTest {
protected:
    float X() const { return object.Position().x; }

    SceneObject& object = Scenes::Root().AddChild("mover");
};

TEST(EaseTest, CurvesMeetTheirKnownValues) {
    // Some values follow from the usual formulas: inQuad at 0.5 is 0.5 squared, and inOutCubic at
    // 0.75 is 1 - 4 * 0.25^3 = 0.9375. Back and elastic go beyond 1 on the way, and step stays at
    // 0 until the end.
    const std::tuple<const char*, float, float> cases[] = {
        {"inQuad", 0.5f, 0.25f},        {"outExpo", 0.5f, 0.96875f},  {"inOutCubic", 0.75f, 0.9375f},
        {"outBounce", 1 / 2.75f, 1.0f}, {"outBounce", 0.5f, 0.7656f}, {"outBack", 0.5f, 1.0877f},
        {"outElastic", 0.15f, 1.3536f}, {"step", 0.99f, 0.0f},        {"outExpo", 1.0f, 1.0f}};
    for (const auto& [name, share, expected] : cases)
        EXPECT_NEAR(Eased(ParseEase(name).value(), share), expected, 1e-3f) << name;
}

TEST_F(AnimationTest, ATweenWaitsOutItsDelayItsPausesAndItsObjectBeingOff) {
    int done = 0;
    tween::MoveTo(object, {12, 0},
                  {.delay = 0.5f, .ease = Ease::Linear, .done = {&object, [&done] { ++done; }}});
    Wait(0.25f);
    object.SetPosition({2, 0});
    Wait(0.75f);
    // The start is read when the delay ends, not at the call. After one second the tween is half
    // done, and 2 + (12 - 2) * 0.5 = 7. A start at 0 would have given 6.
    EXPECT_NEAR(X(), 7, 1e-3f);

    // Three ways to hold a tween: its object off, the tween paused, the clock stopped. Each takes
    // true to hold and false to let go.
    const std::function<void(bool)> holds[] = {[&](bool on) { object.SetActive(!on); },
                                               [&](bool on) { (on ? tween::Pause : tween::Resume)(object); },
                                               [](bool on) { Time::SetScale(on ? 0 : 1); }};
    for (const auto& hold : holds) {
        hold(true);
        Wait(1);
        hold(false);
        EXPECT_NEAR(X(), 7, 1e-3f);
    }
    // Half a second of the tween is left, as none of the three holds used any of it up.
    Wait(2);
    EXPECT_EQ(X(), 12);
    EXPECT_EQ(done, 1);
}

TEST_F(AnimationTest, ANewTweenReplacesOnlyItsOwnPropertyEvenFromACallback) {
    tween::ScaleTo(object, 3.0f, {.ease = Ease::Linear, .loop = tween::Loop::PingPong});
    tween::MoveTo(object, {100, 0}, {.done = {&object, [] { ADD_FAILURE() << "replaced, so never done"; }}});
    Frames();
    // World and local moves share the position, so this one replaces the MoveTo above without
    // calling its callback. The scaling goes on.
    tween::MoveLocalTo(object, {1, 0},
                       {.time = 0.2f, .done = {&object, [this] {
                                                   // Starts a tween on the same property while the
                                                   // finished one is still reporting.
                                                   tween::MoveTo(object, {5, 0}, {.time = 0.2f});
                                               }}});
    Frames(104);
    EXPECT_EQ(X(), 5);
    // 105 frames are 1.75 seconds. The scale goes from 1 to 3 in the first second and is three
    // quarters of the way back: 3 - 2 * 0.75 = 1.5.
    EXPECT_NEAR(object.Scale().x, 1.5f, 1e-3f);
}

TEST_F(AnimationTest, AFlightLeadsOntoItsPathKeepsItsSpeedAndFacesItsWay) {
    Make<NamedPath>("bend", std::vector<Vec2>{{0, 1}, {0, 2}, {1, 4}, {4, 5}, {9, 5}});
    EXPECT_FALSE(tween::FollowPath(object, "nowhere", {}));
    ASSERT_TRUE(tween::FollowPath(object, "bend", {.time = 4, .ease = Ease::Linear}));

    // The object starts at the origin, 1 away from the path's first point, and this lead-in counts
    // as part of the way. Four seconds make 240 equal steps.
    const float stride = (1 + NamedPath::Find("bend")->Line().Length()) / 240;
    for (int frame = 0; frame < 240; ++frame) {
        const Vec2 before = object.Position();
        Frames();
        // The straight distance between two frames is a little shorter than the way round a bend,
        // hence the two percent.
        ASSERT_NEAR(glm::distance(before, object.Position()), stride, stride / 50) << frame;
    }
    EXPECT_LT(glm::distance(object.Position(), {9, 5}), 1e-4f);
    // The path ends going right, and the object's up side points along its travel.
    EXPECT_GT(object.Up().x, 0.99f);
}

TEST_F(AnimationTest, AStateMachineFollowsBoolsTriggersAndTime) {
    std::vector<std::string> entered;
    auto& animator = object.Add<Animator>();
    for (const char* state : {"idle", "spin", "flash"})
        animator.AddState(state, [&, state](SceneObject&) { entered.emplace_back(state); });
    // No from state is given, and the trigger works from idle. It is listed before the spinning
    // transition, and it wins when both could be taken.
    animator.AddTransition({.to = "flash", .trigger = "hit"})
        .AddTransition({.from = "flash", .to = "idle", .after = 0.5f})
        .AddTransition({.from = "idle", .to = "spin", .ifSet = "spinning"});
    Frames();
    animator.SetTrigger("hit");
    animator.SetBool("spinning", true);
    Wait(0.4f);
    EXPECT_EQ(animator.State(), "flash");
    Wait(1);
    // The trigger is used up by one transition, or flash would come again. The bool stays set, so
    // it leads on to spin as soon as idle is back.
    EXPECT_THAT(entered, ElementsAre("idle", "flash", "idle", "spin"));
}

TEST_F(AnimationTest, ARigTakesInOtherAnimationsAndGoesOnToItsLoop) {
    const Resources::Override text(
        "rigs/test", R"({"parts": [{"name": "hull"}, {"name": "gun", "parent": "hull", "hidden": true}],
        "animations": {"idle": {"length": 1, "tracks": [{"part": "hull", "property": "y", "keys": [[0, 0], [1, 8]], "ease": "inQuad"}]},
                       "arm": {"length": 0.5, "with": ["idle"], "show": ["gun"]}}})");
    // "arm" has no tracks of its own, so this one comes from "idle". At half its length inQuad
    // gives 0.25, and 8 * 0.25 = 2. The gun is hidden by default and appears because "arm" shows
    // it.
    const RigData::Animation& arm = *RigData::Named("test").Find("arm");
    EXPECT_THAT(arm.shown, ElementsAre(true, true));
    EXPECT_EQ(arm.tracks.at(0).At(0.5f), 2);

    auto& rig = object.Add<Rig>("test");
    // Plays "arm" once for its half second, then goes over to "idle" and loops it.
    rig.Play("arm", "idle");
    Wait(0.6f);
    EXPECT_TRUE(rig.Looping() && rig.Animation() == "idle");
    // An unknown name is logged as a fault and doesn't throw.
    rig.Play("dance");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("dance")));
}

}  // namespace
}  // namespace morvane
