/*
 * Steps a 64-bit counter by a fixed odd constant and scrambles it into 32 bits, which both ranges
 * scale. The Random functions forward to one shared stream, so a draw shifts what later callers
 * get.
 */
#include "platform/base/Random.h"

namespace morvane {
namespace {

RandomStream gameStream;

}  // namespace

// A Weyl sequence put through a 64-bit mixer.
std::uint32_t RandomStream::Bits() {
    state_ += 0x9e3779b97f4a7c15ULL;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94d049bb133111ebULL;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

int RandomStream::Range(int low, int high) {
    // Nothing is drawn here, so the stream stays where it was.
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales without a division: for 0 to 6, bits of 0x80000000 give 3.
    return static_cast<int>(low + static_cast<std::int64_t>((Bits() * span) >> 32U));
}

float RandomStream::Range(float low, float high) {
    constexpr float kSteps = (1U << 24U) - 1;  // as many as a float tells apart
    return low + (high - low) * (static_cast<float>(Bits() >> 8U) / kSteps);
}

void Random::Seed(std::uint64_t seed) {
    gameStream = RandomStream(seed);
}
std::uint32_t Random::Bits() {
    return gameStream.Bits();
}
int Random::Range(int low, int high) {
    return gameStream.Range(low, high);
}
float Random::Range(float low, float high) {
    return gameStream.Range(low, high);
}

}  // namespace morvane
