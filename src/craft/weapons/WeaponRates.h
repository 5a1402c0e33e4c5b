#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

namespace morvane {

// The weapon keys of the two power-ups that replace a craft's own fire.
inline constexpr std::string_view kLaserWeapon = "Dan3";
inline constexpr std::string_view kWaveWeapon = "Dan6";

// From this level the Phoenix and the Dark Buster fire one large shot that splits.
inline constexpr int kSplittingLevel = 5;

// Weapons and looks grow in four stages of two levels each; this is the stage, from 0.
constexpr std::size_t WeaponStage(int level) {
    return static_cast<std::size_t>((std::clamp(level, 1, 8) - 1) / 2);
}

// How a craft's own weapon fires at one level.
struct WeaponRates {
    std::string_view key;
    float interval;  // seconds
    float droneInterval;
    float bulletSpeed;  // before what the craft's table adds
};

// Nothing for a craft outside 1 to 12.
std::optional<WeaponRates> RatesOf(int craft, int level);

// How many of its beams craft 9 lights, and how long it then waits.
struct BeamBurst {
    std::size_t beams;
    float seconds;
};
BeamBurst BeamBurstOf(int level);

}  // namespace morvane
