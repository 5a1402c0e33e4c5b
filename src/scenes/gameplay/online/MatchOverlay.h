#pragma once

#include "scenes/gameplay/BattleStage.h"

namespace morvane::scenes {

// The scoreboard, the clock and the endings of an online match. Call it once the header exists.
void AddMatchOverlay(BattleStage& stage);

// The result panel, hidden.
SceneObject& AddMatchResult(SceneObject& layer);

}  // namespace morvane::scenes
