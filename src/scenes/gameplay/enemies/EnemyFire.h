#pragma once

#include <string_view>

#include "platform/scene/SceneObject.h"

namespace morvane {

class UbhShowcaseCtrl;

}  // namespace morvane

namespace morvane::scenes {

struct BattleStage;

// The enemies' bullets, and the launcher with all of its emitters but the bosses'.
UbhShowcaseCtrl& AddEnemyFire(BattleStage& stage, SceneObject& parent);

// Puts an emitter of assets/patterns/<pattern>.json on `mount`, as the launcher's slot.
void MountEmitter(UbhShowcaseCtrl& launcher, int slot, std::string_view pattern, SceneObject& mount,
                  Vec2 at = Vec2(0.0f));

}  // namespace morvane::scenes
