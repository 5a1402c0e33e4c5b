#pragma once

#include "platform/base/Time.h"
#include "platform/scene/SceneObject.h"

namespace morvane {

// Where falling things have left the screen.
inline constexpr float kBelowScreen = -5.0f;

// Moves an object straight down for one frame, and tells whether that took it below `floor`.
inline bool FallsBelow(SceneObject& object, float speed, float floor) {
    object.Move({0.0f, -speed * Time::Delta()});
    return object.Position().y < floor;
}

}  // namespace morvane
