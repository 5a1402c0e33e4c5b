/*
 * Places a rock at a random height on one side, lets it drift across and sink, and switches it off
 * ten seconds after it was enabled.
 */
#include "battle/scenery/Rock.h"

#include "core/Constants.h"
#include "platform/base/Random.h"

namespace morvane {
namespace {

constexpr float kLife = 10.0f;
constexpr float kEntryX = 3.5f;
constexpr float kLowestEntry = -3.0f;
constexpr float kHighestEntry = 3.4f;
constexpr float kDrift = 0.02f;  // units a frame
constexpr float kSink = 0.01f;

}  // namespace

void Rock::OnEnable() {
    After(kLife, [this] { Object().SetActive(false); });
}

void Rock::OnStart() {
    // The side also fixes the direction in OnUpdate: a rock starting at x = -3.5 moves right.
    fromLeft_ = Random::Range(0, 2) == 1;
    Object().SetPosition({fromLeft_ ? -kEntryX : kEntryX, Random::Range(kLowestEntry, kHighestEntry)});
}

void Rock::OnUpdate() {
    if (!Constants::isGamePaused) Object().Move({fromLeft_ ? kDrift : -kDrift, -kSink});
}

}  // namespace morvane
