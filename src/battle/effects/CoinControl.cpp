/*
 * Turns a set flag into a single two-second flight to where the craft is at that moment.
 */
#include "battle/effects/CoinControl.h"

#include <utility>

#include "platform/animation/Tween.h"
#include "platform/scene/Scenes.h"

namespace morvane {
namespace {

constexpr float kFlightTime = 2.0f;

}  // namespace

void CoinControl::OnFixedUpdate() {
    // Reading the flag also clears it, so the tween is not restarted on each step.
    if (!std::exchange(inside, false)) return;
    if (const SceneObject* craft = Scenes::Find("Player"))
        tween::MoveTo(Object(), craft->Position(), {.time = kFlightTime});
}

}  // namespace morvane
