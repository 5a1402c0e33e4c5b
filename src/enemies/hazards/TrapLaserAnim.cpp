/*
 * Pulses a beam by tweening its y scale between 0.6 and 1 without end.
 */
#include "enemies/hazards/TrapLaserAnim.h"

#include "platform/animation/Tween.h"

namespace morvane {
namespace {

constexpr float kThinnest = 0.6f;
constexpr float waitZoom = 0.4f;

}  // namespace

Task TrapLaserAnim::Pulse() {
    for (bool thin = true;; thin = !thin) {
        tween::ScaleTo(Object(), {Object().Scale().x, thin ? kThinnest : 1.0f}, {.time = waitZoom});
        // Waits as long as the tween takes, so one ends before its opposite starts.
        co_await Seconds(waitZoom);
    }
}

}  // namespace morvane
