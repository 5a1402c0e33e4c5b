#pragma once

#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// Lays out the paths of assets/paths/<file>.json under a PathGroup, which starts switched off.
SceneObject& AddPathGroup(SceneObject& parent, std::string name, std::string_view file);

}  // namespace morvane::scenes
