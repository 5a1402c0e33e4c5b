/*
 * Declares the builder of the level selection scene and the two helpers to which it passes its
 * control.
 */
#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane {
class SelectLevelControl;
}

namespace morvane::scenes {

void BuildSelectLevel(SceneObject& root);

// Its two large parts.
void AddLevelMap(SelectLevelControl& map, SceneObject& canvas);
void AddLevelPanel(SelectLevelControl& map, SceneObject& dialogs);

}  // namespace morvane::scenes
