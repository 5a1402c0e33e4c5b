/*
 * Declares the function that builds the whole menu beneath a given root object.
 */
#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

void BuildMenu(SceneObject& root);

}  // namespace morvane::scenes
