#include <gtest/gtest.h>

#include "driver/Course.h"
#include "platform/base/Time.h"

namespace morvane {
namespace {

using Kind = Sight::Kind;

constexpr float kHullRadius = 0.16f;

// A big rocket falls past the craft, with an enemy to line up under just beyond its column: the way there
// must wait for the rocket, not cut through its tail.
TEST(Course, WaitsForAPassingRocketRatherThanCrossItsTail) {
    const Vec2 craft{-1.08f, -2.25f};
    const Sight::Thing rocket{
        &rocket, Kind::Shot, Shape::Box({-1.7f, -2.46f}, {0.13f, 0.0f}, {0.0f, 0.5f}), {0.0f, -7.0f}};
    const Sight::Thing warning{
        &warning, Kind::Shot, Shape::Box({-1.7f, -6.96f}, {0.25f, 0.0f}, {0.0f, 4.5f}), {0.0f, -7.0f}};
    const Sight::Thing enemy{&enemy, Kind::Enemy, Shape::Circle({-1.6f, 3.3f}, 0.27f)};
    const Skill skill = Skill::Expert();
    const Vec2 destination = ChooseCourse(craft, {rocket, warning, enemy}, skill, false);

    for (int frame = 0; frame < Time::kFramesPerSecond / 2; ++frame) {
        const float time = static_cast<float>(frame) * Time::kStep;
        const Vec2 at = MoveTowards(craft, destination, skill.handSpeed * time);
        const Vec2 outside = glm::max(
            glm::abs(at - rocket.shape.centre - rocket.velocity * time) - Vec2(rocket.shape.Extent()),
            Vec2(0.0f));
        ASSERT_GT(glm::length(outside), kHullRadius)
            << "frame " << frame << ", heading for " << destination.x;
    }
}

}  // namespace
}  // namespace morvane
