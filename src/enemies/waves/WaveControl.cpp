/*
 * Supplies the campaign's numbers to the shared old-format spawner.
 */
#include "enemies/waves/WaveControl.h"

namespace morvane {
namespace {

// Each entry starts where the one before ends: levels 4 to 8 get 0.4, and level 9 gets 0.8.
constexpr auto kDifficulty = std::to_array<Band>({{3, 0.2f},
                                                  {8, 0.4f},
                                                  {15, 0.8f},
                                                  {23, 1.2f},
                                                  {38, 1.7f},
                                                  {44, 3.2f},
                                                  {53, 5.2f},
                                                  {57, 6.5f},
                                                  {60, 7.5f}});
constexpr auto kFlightSeconds = std::to_array<Band>(
    {{1, 7.0f}, {4, 8.0f}, {5, 6.0f}, {7, 7.0f}, {11, 6.0f}, {13, 9.0f}, {Band::kOpenEnd, 7.0f}});
// The base class keeps a reference to this, and its spans point into the tables above, so all
// three must outlive the spawner.
constexpr SpawnerPace kPace{kDifficulty, kFlightSeconds, 4.0f, 6.0f, 8.0f};

}  // namespace

WaveControl::WaveControl() : OldFormatSpawner(kPace) {}

}  // namespace morvane
