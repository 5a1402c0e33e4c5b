#pragma once

#include <span>
#include <string_view>

namespace morvane {

// The int settings whose keys are a prefix and an index.
struct IndexedSetting {
    std::string_view prefix;

    int Get(int index) const;
    void Set(int index, int value) const;
    void Load(std::span<int* const> counters) const;
    void Store(std::span<int* const> counters) const;
};

}  // namespace morvane
