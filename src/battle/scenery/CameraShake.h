#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Shakes an object for as long as Constants::isShake lasts, and otherwise holds it at rest.
class CameraShake : public Component {
public:
    Ref<SceneObject> camTransform;  // its own object when empty
    float shakeAmount = 0.1f;
    float decreaseFactor = 1.0f;

    void OnEnable() override;
    void OnUpdate() override;

private:
    Vec2 originalPos{0.0f};
};

}  // namespace morvane
