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

// High values take another colour. Give both styles of a stat the same ratio, so that a higher value never
// shows a shorter bar.
struct StatBarStyles {
    static constexpr int kHighValue = 500;
    // The least by which the bar of a next level outreaches the current one, so that a small gain shows.
    static constexpr float kLeastGain = 0.03f;

    ColorImage colorLevel1, colorLevel2;

    const ColorImage& For(int value) const { return value < kHighValue ? colorLevel1 : colorLevel2; }
    float Fill(int value) const { return For(value).Fill(value); }
    float GainFill(int now, int next) const {
        return std::max(Fill(next), std::min(Fill(now) + kLeastGain, 1.0f));
    }
};

}  // namespace morvane
