#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// The profile migration, the holders of the design tables, the app-lifetime timers and the save's notices.
// They belong in the first scene, before all that reads the player's progress; a second call adds nothing.
void AddCoreServices(SceneObject& root);

}  // namespace morvane::scenes
