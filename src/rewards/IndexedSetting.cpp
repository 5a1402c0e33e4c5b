/*
 * Maps a run of ints to settings, one key for each index: prefix "accg" with index 3 gives
 * "accg3".
 */
#include "rewards/IndexedSetting.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/storage/Settings.h"

namespace morvane {
namespace {

// Leaves a loaded counter room to go on counting.
constexpr int kHighestCount = 2'000'000'000;

}  // namespace

int IndexedSetting::Get(int index) const {
    return Settings::GetInt(fmt::format("{}{}", prefix, index));
}

void IndexedSetting::Set(int index, int value) const {
    Settings::SetInt(fmt::format("{}{}", prefix, index), value);
}

// A counter's place in the span is its index, so Load and Store need the same order. A negative
// stored value loads as 0.
void IndexedSetting::Load(std::span<int* const> counters) const {
    for (int index = 0; int* counter : counters) *counter = std::clamp(Get(index++), 0, kHighestCount);
}

void IndexedSetting::Store(std::span<int* const> counters) const {
    for (int index = 0; const int* counter : counters) Set(index++, *counter);
}

}  // namespace morvane
