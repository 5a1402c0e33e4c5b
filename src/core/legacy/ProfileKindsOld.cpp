#include "core/legacy/ProfileKindsOld.h"

#include <cstdio>

namespace morvane::profile_kinds {

std::optional<bool> Bool::Parse(std::string_view text) {
    for (const bool value : {true, false}) {
        if (EqualIgnoringCase(Trim(text), Format(value))) return value;
    }
    return std::nullopt;
}

std::string DateTime::Format(const CivilTime& value) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", value.month, value.day, value.year, value.hour,
                       value.minute, value.second);
}

std::optional<CivilTime> DateTime::Parse(std::string_view text) {
    CivilTime time;
    const int read = std::sscanf(std::string(text).c_str(), "%2d/%2d/%4d %2d:%2d:%2d", &time.month, &time.day,
                                 &time.year, &time.hour, &time.minute, &time.second);
    // A reading such as 02/30 doesn't survive the way through an instant.
    if (read != 6 || CivilTime::FromMilliseconds(time.Milliseconds()) != time) return std::nullopt;
    return time;
}

}  // namespace morvane::profile_kinds
