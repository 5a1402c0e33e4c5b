#pragma once

#include <span>
#include <vector>

#include "platform/base/Math.h"

namespace morvane {

// A smooth line through a list of nodes, measured so that it can be travelled at even speed.
class Curve {
public:
    // Throws std::invalid_argument without nodes.
    explicit Curve(std::span<const Vec2> nodes);

    float Length() const { return distances_.back(); }
    // The point that far along; its ends beyond them.
    Vec2 At(float distance) const;

private:
    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

}  // namespace morvane
