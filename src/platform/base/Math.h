#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace morvane {

// y points up, and angles are degrees anticlockwise.
using Vec2 = glm::vec2;

inline constexpr Vec2 kScreenSize{480.0f, 800.0f};  // logical pixels
inline constexpr float kPixelsPerUnit = 100.0f;     // logical pixels to a world unit

constexpr float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
constexpr float Degrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

// The unit vector at an angle from the x axis, and back.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
inline float AngleOf(Vec2 direction) {
    return Degrees(std::atan2(direction.y, direction.x));
}

inline Vec2 Rotated(Vec2 vector, float degrees) {
    const Vec2 axis = Direction(degrees);
    return {vector.x * axis.x - vector.y * axis.y, vector.x * axis.y + vector.y * axis.x};
}

// The shorter turn from one angle to another, within ±180.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

// The zero vector stays zero.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0.0f ? vector / length : Vec2(0.0f);
}

// Stays between its two ends, whatever the share.
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * std::clamp(share, 0.0f, 1.0f);
}

inline float MoveTowards(float from, float to, float step) {
    return from + std::clamp(to - from, -step, step);
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    return distance <= step || distance == 0.0f ? to : from + (to - from) * (step / distance);
}

// A 2D transform: where the two axes point, and where the origin lies.
struct Affine {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin{0.0f, 0.0f};

    // Scales, then turns, then moves.
    static Affine Of(Vec2 position, float degrees = 0.0f, Vec2 scale = Vec2(1.0f)) {
        const Vec2 axis = degrees == 0.0f ? Vec2(1.0f, 0.0f) : Direction(degrees);
        return {axis * scale.x, Vec2(-axis.y, axis.x) * scale.y, position};
    }

    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }

    // `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }

    // A transform with a zero scale has no inverse; its answer maps everything to the origin.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        const float factor = determinant == 0.0f ? 0.0f : 1.0f / determinant;
        Affine inverse{Vec2(yAxis.y, -xAxis.y) * factor, Vec2(-yAxis.x, xAxis.x) * factor};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

}  // namespace morvane
