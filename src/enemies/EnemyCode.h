/*
 * Sorts enemy codes into inclusive ranges that do not overlap, and turns a code into its offset
 * within one.
 */
#pragma once

#include <cstddef>

namespace morvane {

// A run of the enemy codes that level files use.
struct CodeRange {
    int first;
    int last;

    constexpr bool Holds(int code) const { return code >= first && code <= last; }
    // Trap code 53 gives 53 - 51 = 2. A code below `first` would wrap to a huge number, so check
    // Holds before.
    constexpr std::size_t IndexOf(int code) const { return static_cast<std::size_t>(code - first); }
};

inline constexpr CodeRange kCommonCodes{1, 10};
inline constexpr CodeRange kSubBossCodes{11, 12};
inline constexpr CodeRange kBossCodes{21, 24};
inline constexpr CodeRange kCaptainCodes{31, 35};
inline constexpr CodeRange kMeteorCodes{41, 43};
inline constexpr CodeRange kTrapCodes{51, 57};
inline constexpr int kRocketStrikeCode = 58;

enum TypeMove { MOVE_DOWN, MOVE_PATH, MOVE_NONE };

}  // namespace morvane
