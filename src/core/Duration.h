#pragma once

#include <fmt/core.h>

#include <string>

namespace morvane {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

// The pattern takes hours, minutes and seconds.
inline std::string FormatDuration(int seconds,
                                  fmt::format_string<int, int, int> pattern = "{:02}:{:02}:{:02}") {
    return fmt::format(pattern, seconds / kSecondsPerHour, seconds % kSecondsPerHour / kSecondsPerMinute,
                       seconds % kSecondsPerMinute);
}

// The pattern takes minutes, however many, and seconds.
inline std::string FormatMinutes(int seconds, fmt::format_string<int, int> pattern = "{:02}:{:02}") {
    return fmt::format(pattern, seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace morvane
