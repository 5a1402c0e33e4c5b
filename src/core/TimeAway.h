#pragma once

#include <algorithm>
#include <cstdint>

namespace morvane {

// The one rule for everything that counts the time that the game was away from a moment that it stored:
// the daily reset, energy, double gold, the login bonus, and the chests' and the market's countdowns.
// Moments are in milliseconds, from the same start as the present's.
//
// A stored moment ahead of the present is a clock set back. It counts as no time, and it stays stored,
// so that setting the clock forward again counts none of the gap. A moment further ahead than any
// set-back that is taken as one came from a clock that was wrong and has been put right: counting
// starts again from the present, rather than locking the player out until that moment comes. So a
// longer set-back counts as a clock put right, and setting it forward again counts the gap.
namespace TimeAway {

inline constexpr std::int64_t kLongestSetBack = 2 * 24 * 3600 * 1000LL;

// The moment to count from.
constexpr std::int64_t Since(std::int64_t stored, std::int64_t present) {
    return stored > present + kLongestSetBack ? present : stored;
}

// Whether the stored moment was made by a clock that has been put right since.
constexpr bool IsPutRight(std::int64_t stored, std::int64_t present) {
    return Since(stored, present) != stored;
}

// The time away; none for a clock set back.
constexpr std::int64_t Elapsed(std::int64_t stored, std::int64_t present) {
    return std::max<std::int64_t>(present - Since(stored, present), 0);
}

// The moment to store in place of the stored one: the present, unless the clock reads behind it.
constexpr std::int64_t Latest(std::int64_t stored, std::int64_t present) {
    return std::max(Since(stored, present), present);
}

}  // namespace TimeAway
}  // namespace morvane
