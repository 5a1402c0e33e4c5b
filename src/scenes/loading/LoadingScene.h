/*
 * Builds the loading screen's objects under the given scene root.
 */
#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

void BuildLoading(SceneObject& root);

}  // namespace morvane::scenes
