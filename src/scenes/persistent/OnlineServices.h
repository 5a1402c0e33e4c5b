#pragma once

#include "platform/scene/SceneObject.h"

namespace morvane::scenes {

// The leaderboard client, and the social hub with its panels. They last for the run, so a second call adds
// nothing.
void AddOnlineServices(SceneObject& root);

}  // namespace morvane::scenes
