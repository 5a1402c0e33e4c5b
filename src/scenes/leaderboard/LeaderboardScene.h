#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

void BuildLeaderboard(SceneObject& root);

// For developers: takes on another identity, and opens the social panels that nothing else does.
void BuildLeaderboardDebug(SceneObject& root);

}  // namespace morvane::scenes
