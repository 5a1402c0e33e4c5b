#pragma once

#include "platform/scene/SceneObject.h"

// What the interface shows of a boss. The banner and the bars start switched off.
namespace morvane::scenes {

SceneObject& AddWarningBanner(SceneObject& layer);

// The place under the header where the bars of the bosses in play line up.
SceneObject& AddBossBarRack(SceneObject& layer);
SceneObject& AddBossBar(SceneObject& rack);

}  // namespace morvane::scenes
