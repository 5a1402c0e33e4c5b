/*
 * Turns nodes into a dense row of points and keeps each point's distance from the start beside it.
 * At looks a distance up in that table and interpolates between the points on either side.
 */
#include "platform/animation/Curve.h"

#include <stdexcept>

namespace morvane {
namespace {

constexpr int kPointsBetweenNodes = 16;

// The Catmull-Rom segment from b to c.
Vec2 Segment(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // Gives b at t = 0 and c at t = 1, so neighbouring segments meet at their node.
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

Curve::Curve(std::span<const Vec2> nodes) {
    if (nodes.empty()) throw std::invalid_argument("a path needs a node");
    points_.push_back(nodes.front());
    distances_.push_back(0.0f);

    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        // Beyond either end the line is taken to run straight on.
        const Vec2 before = i > 0 ? nodes[i - 1] : 2.0f * nodes[i] - nodes[i + 1];
        // For last nodes at 10 and 14 the made-up one is at 18.
        const Vec2 after = i + 2 < nodes.size() ? nodes[i + 2] : 2.0f * nodes[i + 1] - nodes[i];
        for (int step = 1; step <= kPointsBetweenNodes; ++step) {
            const float share = static_cast<float>(step) / kPointsBetweenNodes;
            const Vec2 point = Segment(before, nodes[i], nodes[i + 1], after, share);
            // Length() and points_.back() both still mean the previous point here, so `point` goes
            // in last.
            distances_.push_back(Length() + glm::distance(points_.back(), point));
            points_.push_back(point);
        }
    }
    // Takes rounding out of the end.
    points_.back() = nodes.back();
}

Vec2 Curve::At(float distance) const {
    if (distance <= 0.0f) return points_.front();
    const auto next =
        static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
    // upper_bound finds the first distance strictly greater, so the divisor below is above zero
    // even where points coincide.
    if (next == points_.size()) return points_.back();
    const float share = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return Lerp(points_[next - 1], points_[next], share);
}

}  // namespace morvane
