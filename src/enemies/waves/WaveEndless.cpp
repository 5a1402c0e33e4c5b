/*
 * Supplies the endless mode's numbers to the shared old-format spawner.
 */
#include "enemies/waves/WaveEndless.h"

namespace morvane {
namespace {

constexpr auto kDifficulty = std::to_array<Band>({{8, 1.0f}, {23, 1.3f}, {38, 1.7f}, {53, 2.1f}, {60, 2.3f}});
// Path types 12 and 13 take 6 seconds; from 14 on the open end gives 4.
constexpr auto kFlightSeconds =
    std::to_array<Band>({{1, 4.0f}, {4, 5.0f}, {11, 4.0f}, {13, 6.0f}, {Band::kOpenEnd, 4.0f}});
constexpr SpawnerPace kPace{kDifficulty, kFlightSeconds, 3.3f, 4.0f, 10.0f};

}  // namespace

WaveEndless::WaveEndless() : OldFormatSpawner(kPace) {}

}  // namespace morvane
