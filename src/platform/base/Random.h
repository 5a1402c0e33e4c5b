#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

namespace morvane {

// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint32_t Bits();
    // From `low` up to but not including `high`; an empty range gives `low`.
    int Range(int low, int high);
    // Both bounds included.
    float Range(float low, float high);

private:
    std::uint64_t state_;
};

// The game's one stream. What only changes the look draws from a RandomStream of its own.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static std::uint32_t Bits();
    // From `low` up to but not including `high`; an empty range gives `low`.
    static int Range(int low, int high);
    // Both bounds included.
    static float Range(float low, float high);
    static float Value() { return Range(0.0f, 1.0f); }

    // An index into a list of that size.
    static std::size_t Index(std::size_t size) {
        return static_cast<std::size_t>(Range(0, static_cast<int>(size)));
    }

    template <class List>
    static void Shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left)
            std::swap(list[left - 1], list[Index(left)]);
    }
};

}  // namespace morvane
