#pragma once

#include <cstdint>

#include "platform/base/Clock.h"

namespace morvane {

// The time by the time service, which the player can't move. An instant is milliseconds since 1970, in a
// float as the save holds it (good to about two minutes) unless it must be exact. Zero or less means no
// instant.
class DateTimeUtil {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;

    DateTimeUtil() = delete;

    // Holds up the frame for as much as ten seconds when a time server is set.
    static float GetNistTimeInMilliseconds() { return static_cast<float>(GetNistTimeExactly()); }
    // The same answer to the millisecond, for what must fall on the right side of midnight.
    static double GetNistTimeExactly();
    // The local date and time of an instant; of the device's present if there is none.
    static CivilTime NistTimeToDatetime(float nistTimeInMilliseconds);
    static CivilTime GetCurrentTime() { return NistTimeToDatetime(GetNistTimeInMilliseconds()); }

    // The instant itself, or the device's present if there is none.
    static std::int64_t InstantOrNow(double nistTimeInMilliseconds);
    // The device's local date and time in ticks since the year 1.
    static std::int64_t LocalTicks();
};

}  // namespace morvane
