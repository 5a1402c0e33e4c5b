#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Turns its object by the same angle every frame, even while the game is paused.
class RotateObj final : public Component {
public:
    float speed = 1.0f;  // Degrees a frame.
    bool counterClock = false;

    void OnUpdate() override { Object().Rotate(counterClock ? speed : -speed); }
};

}  // namespace morvane
