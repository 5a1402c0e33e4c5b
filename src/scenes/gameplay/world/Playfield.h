#pragma once

#include "scenes/gameplay/BattleStage.h"

namespace morvane::scenes {

// The scrolling themes, their weather and the drifting scenery.
void AddScenery(BattleStage& stage);
// The zones around the screen that take back what leaves it.
void AddBoundaries(BattleStage& stage);
// The pools' parents, and the templates of coins, explosions and floating texts.
void AddPooledEffects(BattleStage& stage);
// The pools' first stock of enemies, meteors, pick-ups and notices. Needs all templates.
void PlacePooledObjects(BattleStage& stage);

}  // namespace morvane::scenes
