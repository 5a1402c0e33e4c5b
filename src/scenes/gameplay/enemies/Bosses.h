#pragma once

#include <array>

#include "platform/scene/SceneObject.h"

namespace morvane {

class UbhShowcaseCtrl;

}  // namespace morvane

namespace morvane::scenes {

struct BattleStage;

// The four bosses, switched off, in the order of their codes; with their emitters, bars and warning banner.
std::array<Ref<SceneObject>, 4> AddBosses(BattleStage& stage, SceneObject& parent, UbhShowcaseCtrl& launcher);

}  // namespace morvane::scenes
