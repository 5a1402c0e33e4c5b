#pragma once

#include "platform/scene/Scenes.h"

namespace morvane::scenes {

// The battle, for the level, craft and mode that Constants names when it is loaded.
SceneDefinition GamePlayScene();

}  // namespace morvane::scenes
