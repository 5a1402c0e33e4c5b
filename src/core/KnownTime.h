#pragma once

#include <cstdint>

namespace morvane {

// The present that the counts of time away measure to, in milliseconds since 1970: the device's clock,
// unless it reads behind the latest moment that the game has known, the last time that it was left. A
// count that starts under a clock set back then starts from where the game had been, and setting the
// clock forward again gains it nothing. A known moment so far ahead that the clock has been put right
// since gives way, as TimeAway says.
namespace KnownTime {

std::int64_t Now();

}  // namespace KnownTime
}  // namespace morvane
