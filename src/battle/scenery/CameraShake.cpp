#include "battle/scenery/CameraShake.h"

#include "battle/effects/Scatter.h"
#include "core/Constants.h"

namespace morvane {

void CameraShake::OnEnable() {
    if (!camTransform) camTransform = Object();
    originalPos = camTransform->LocalPosition();
}

void CameraShake::OnUpdate() {
    if (Constants::isShake > 0.0f) {
        camTransform->SetLocalPosition(originalPos + RandomInBall() * shakeAmount);
        Constants::isShake -= Time::Delta() * decreaseFactor;
    } else {
        Constants::isShake = 0.0f;
        camTransform->SetLocalPosition(originalPos);
    }
}

}  // namespace morvane
