#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// The online match's lobby and wait room.
void BuildOnline(SceneObject& root);

}  // namespace morvane::scenes
