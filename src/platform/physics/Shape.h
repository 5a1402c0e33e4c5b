#pragma once

#include "platform/base/Math.h"

namespace morvane {

// A circle or a turned box, in the world.
struct Shape {
    static Shape Circle(Vec2 centre, float radius) {
        return {centre, Vec2(radius, 0), Vec2(0, radius), true};
    }
    static Shape Box(Vec2 centre, Vec2 halfX, Vec2 halfY) { return {centre, halfX, halfY, false}; }

    // Half the size of the upright box around it.
    Vec2 Extent() const { return glm::abs(halfX) + glm::abs(halfY); }
    bool Overlaps(const Shape& other) const;

    Vec2 centre;
    Vec2 halfX;  // from the centre to the middle of a side
    Vec2 halfY;
    bool round;
};

}  // namespace morvane
