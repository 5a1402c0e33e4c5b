#include "battle/scenery/CameraShake.h"

#include "battle/effects/Scatter.h"
#include "core/Constants.h"

namespace morvane {

void CameraShake::OnEnable() {
    if (!camTransform) camTransform = Object();
    originalPos = camTransform->LocalPosition();
}

void CameraShake::OnUpdate() {
    const bool shaking = Constants::isShake > 0.0f;
    // While time stands still the shake waits, and the camera rests behind the pause panel.
    if (shaking && Time::Delta() > 0.0f) {
        camTransform->SetLocalPosition(originalPos + RandomInBall() * shakeAmount);
        Constants::isShake -= Time::Delta() * decreaseFactor;
        return;
    }
    if (!shaking) Constants::isShake = 0.0f;
    camTransform->SetLocalPosition(originalPos);
}

}  // namespace morvane
