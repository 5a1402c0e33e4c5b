/*
 * Picks random offsets by drawing from a square or cube until a point falls inside the unit
 * radius.
 */
#include "battle/effects/Scatter.h"

#include "platform/base/Random.h"

namespace morvane {
namespace {

float Signed() {
    return Random::Range(-1.0f, 1.0f);
}

}  // namespace

Vec2 RandomInDisc() {
    for (;;) {
        const Vec2 point{Signed(), Signed()};
        if (glm::dot(point, point) <= 1.0f) return point;
    }
}

// Depth counts in the test but is dropped from the result, so points gather nearer the centre than
// in RandomInDisc.
Vec2 RandomInBall() {
    for (;;) {
        const Vec2 point{Signed(), Signed()};
        const float depth = Signed();
        if (glm::dot(point, point) + depth * depth <= 1.0f) return point;
    }
}

}  // namespace morvane
