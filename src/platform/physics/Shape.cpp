/*
 * Decides whether two world shapes touch: two circles by their distance, and any pair with a box
 * through Box2D, for which the shape is rebuilt as a centred form plus a transform.
 */
#include "platform/physics/Shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace morvane {
namespace {

// A shape as Box2D takes it.
class Placed {
public:
    explicit Placed(const Shape& shape) : round_(shape.round) {
        transform.p = {shape.centre.x, shape.centre.y};
        transform.q.SetIdentity();
        if (round_) {
            circle_.m_radius = shape.halfX.x;
            return;
        }
        const float halfWidth = glm::length(shape.halfX);
        box_.SetAsBox(halfWidth, glm::length(shape.halfY));
        // SetAsBox leaves a thin skin around the polygon, which would make boxes touch slightly
        // too early.
        box_.m_radius = 0.0f;
        // A box without width has no direction to divide out, so it stays unturned. Otherwise
        // halfX (3, 4) has length 5 and gives cosine 0.6 and sine 0.8.
        if (halfWidth > 0.0f) {
            transform.q.c = shape.halfX.x / halfWidth;
            transform.q.s = shape.halfX.y / halfWidth;
        }
    }

    const b2Shape* Get() const { return round_ ? static_cast<const b2Shape*>(&circle_) : &box_; }

    b2Transform transform{};

private:
    b2CircleShape circle_;
    b2PolygonShape box_;
    bool round_;
};

}  // namespace

bool Shape::Overlaps(const Shape& other) const {
    if (round && other.round) {
        const Vec2 between = other.centre - centre;
        const float reach = halfX.x + other.halfX.x;
        // Comparing squares saves the root: centres (3, 4) apart with a reach of 5 give 25 <= 25,
        // which touches.
        return glm::dot(between, between) <= reach * reach;
    }
    const Placed first(*this);
    const Placed second(other);
    return b2TestOverlap(first.Get(), 0, second.Get(), 0, first.transform, second.transform);
}

}  // namespace morvane
