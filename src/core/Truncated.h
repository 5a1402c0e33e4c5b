#pragma once

#include <algorithm>

namespace morvane {

// The whole part of a number that was worked out from a table, which may hold anything. It stops at a
// billion either way, so that a sum of two still fits an int; what is not a number gives 0.
constexpr int Truncated(float value) {
    constexpr float kLimit = 1e9f;
    return value < 0.0f || value > 0.0f ? static_cast<int>(std::clamp(value, -kLimit, kLimit)) : 0;
}

}  // namespace morvane
