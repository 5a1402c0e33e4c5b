#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Keeps a pointing hand's fingertip on a button, which may still be easing into place.
class HintHand : public Component {
public:
    Ref<SceneObject> target;
    Vec2 offset{0.0f};  // from the button's centre, to leave its caption clear

    void OnAnimate() override;
};

}  // namespace morvane
