#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// The launch goes from the logo through "SplashScreen" to the menu. The title screen lies off that path.
void BuildLogo(SceneObject& root);
void BuildSplashScreen(SceneObject& root);
void BuildTitle(SceneObject& root);

}  // namespace morvane::scenes
