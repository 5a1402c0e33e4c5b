/*
 * Finds the region of a level in a table sorted by first level, and tells which levels are boss
 * levels.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "ui/StringManager.h"

namespace morvane {

// A stretch of the campaign.
struct Region {
    int firstLevel;
    std::string_view name;
};

inline constexpr std::array<Region, 8> kRegions{{
    {1, StringManager::MapName1},
    {9, StringManager::MapName2},
    {17, StringManager::MapName3},
    {24, StringManager::MapName4},
    {31, StringManager::MapName5},
    {39, StringManager::MapName6},
    {47, StringManager::MapName7},
    {54, StringManager::MapName8},
}};

// Steps back from the first region that starts after the level: 20 stops at the entry of 24, and
// one back is that of 17. Raising low levels to 1 keeps that step inside the table.
constexpr const Region& RegionOf(int level) {
    return *(std::ranges::upper_bound(kRegions, std::max(level, 1), {}, &Region::firstLevel) - 1);
}

constexpr bool IsBossLevel(int level) {
    return level == 8 || level == 23 || level == 38 || level == 53 || level == 60;
}

}  // namespace morvane
