/*
 * Runs the camera shake as a timed switch, with the enabled state of `_ani` as the guard against
 * overlapping requests.
 */
#include "enemies/CamiAni.h"

#include "core/Constants.h"

namespace morvane {
namespace {

constexpr float timeWait = 0.4f;

}  // namespace

void CamiAni::StartShake() {
    if (_ani->Enabled()) return;
    Constants::isShake = timeWait;
    _ani->SetEnabled(true);
    After(timeWait, &CamiAni::StopShake);
}

void CamiAni::StopShake() {
    Object().SetPosition(Vec2(0.0f));
    _ani->SetEnabled(false);
}

}  // namespace morvane
