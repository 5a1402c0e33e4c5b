#pragma once

#include "platform/base/Math.h"

namespace morvane {

// An upright rectangle, from its bottom left corner to its top right.
struct Box {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    static Box Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    // The logical screen in canvas coordinates.
    static Box Screen() { return Around(Vec2(0.0f), kScreenSize); }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }

    bool Empty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Box& other) const { return !Intersection(other).Empty(); }

    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Union(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    // The smallest box around this one after a transform.
    Box Transformed(const Affine& transform) const {
        const Vec2 size = glm::abs(transform.xAxis * Size().x) + glm::abs(transform.yAxis * Size().y);
        return Around(transform.Point(Centre()), size);
    }

    bool operator==(const Box&) const = default;
};

}  // namespace morvane
