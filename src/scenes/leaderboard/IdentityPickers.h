/*
 * Builds the avatar and region dialogs and wires them to an LbScene.
 */
#pragma once

#include "online/leaderboard/LbScene.h"

namespace morvane::scenes {

void AddAvatarPicker(SceneObject& canvas, LbScene& screen);
void AddFlagPicker(SceneObject& canvas, LbScene& screen);

}  // namespace morvane::scenes
