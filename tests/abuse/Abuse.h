#pragma once

#include <string>
#include <string_view>

#include "platform/base/Random.h"
#include "platform/storage/SettingsStore.h"

namespace morvane {

// How many rounds a random test runs: `usual`, unless MORVANE_ABUSE_ROUNDS asks for another number.
int AbuseRounds(int usual);

// Spoils outside input, mostly in ways that get past a parser.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    bool OneIn(int chances) { return random_.Range(0, chances) == 0; }

    // Cut short, or with bytes changed or repeated.
    std::string Bytes(std::string text);
    // A few values replaced by extreme or wrong ones, or left out.
    std::string Json(std::string_view json);
    // Something of any type in place of a stored value.
    SettingValue Value(const SettingValue& value);
    // A list or a date with one of its numbers made extreme.
    std::string Numbers(std::string text);

private:
    template <class List>
    const auto& AnyOf(const List& list) {
        return list[Below(std::size(list))];
    }
    std::size_t Below(std::size_t size) {
        return static_cast<std::size_t>(random_.Range(0, static_cast<int>(size)));
    }

    RandomStream random_;
};

}  // namespace morvane
