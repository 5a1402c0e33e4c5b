#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// The tutorial's state and its overlay, which last across scenes.
void AddMenuTutorial(SceneObject& root);

}  // namespace morvane::scenes
