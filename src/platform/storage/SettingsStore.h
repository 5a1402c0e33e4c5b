#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>

namespace morvane {

using SettingValue = std::variant<std::int64_t, double, std::string>;
using SettingValues = std::map<std::string, SettingValue, std::less<>>;
using SettingKeys = std::set<std::string, std::less<>>;

// The memory behind Settings, which SaveFile fills and writes out.
struct SettingsStore {
    static SettingsStore& Shared();

    SettingValues values;
    SettingKeys unsaved;  // set or deleted since the last commit
    bool flushWanted = false;
};

}  // namespace morvane
