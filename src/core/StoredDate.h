#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Clock.h"

namespace morvane {

// A date kept in the settings as "yyyy/MM/dd". Reading gives its midnight, or nothing for a key that
// is missing or holds no such date.
std::optional<CivilTime> ReadDate(std::string_view key);
void WriteDate(std::string_view key, const CivilTime& date);

// A date as it is stored.
std::string FormatDate(const CivilTime& date);

}  // namespace morvane
