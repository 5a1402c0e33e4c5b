#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// Everything that lasts for the whole run. The first scene calls it; a later call adds nothing.
void AddPersistentObjects(SceneObject& root);

}  // namespace morvane::scenes
