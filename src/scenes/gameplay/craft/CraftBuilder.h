#pragma once

namespace morvane::scenes {

struct BattleStage;

// Adds the player's craft with its looks, guns, shields, crews and rank skill, and gives the bullet pools
// their templates. The stage's interface and controller must be there already.
void AddCraft(BattleStage& stage);

}  // namespace morvane::scenes
