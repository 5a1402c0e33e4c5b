#pragma once

#include <algorithm>
#include <array>

#include "core/tables/PlaneInfo.h"
#include "platform/base/Color.h"

namespace morvane {

// Attack, defence and HP, in the order that every panel shows them.
inline constexpr std::size_t kStatCount = 3;

inline std::array<int, kStatCount> StatsOf(const Upgrade& level) {
    return {level.attack, level.defend, level.energy};
}

// How a bar shows a stat.
struct ColorImage {
    Color colorImg;
    float ratio = 0.0f;  // Its fill for each point.

    float Fill(int value) const { return std::clamp(ratio * static_cast<float>(value), 0.0f, 1.0f); }
};

// High values start the bar over, in another colour.
struct StatBarStyles {
    static constexpr int kHighValue = 500;

    ColorImage colorLevel1, colorLevel2;

    const ColorImage& For(int value) const { return value < kHighValue ? colorLevel1 : colorLevel2; }
};

}  // namespace morvane
