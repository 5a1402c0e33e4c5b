#pragma once

namespace morvane::scenes {

struct BattleStage;

// Everything hostile in the battle scene: the spawners with their paths, the pools' enemy templates, the
// bosses and the pattern emitters.
void AddEnemies(BattleStage& stage);

}  // namespace morvane::scenes
