#include "enemies/hazards/TrapLaserAnim.h"

#include "platform/animation/Tween.h"

namespace morvane {
namespace {

constexpr float kThinnest = 0.6f;
constexpr float kZoomSeconds = 0.4f;

}  // namespace

Task TrapLaserAnim::Pulse() {
    for (bool thin = true;; thin = !thin) {
        tween::ScaleTo(Object(), {Object().Scale().x, thin ? kThinnest : 1.0f}, {.time = kZoomSeconds});
        co_await Seconds(kZoomSeconds);
    }
}

}  // namespace morvane
