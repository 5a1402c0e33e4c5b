#pragma once

#include "scenes/gameplay/BattleStage.h"

namespace morvane::scenes {

// All that level 1 adds to the battle; on any other level, nothing. The craft must be there already.
void AddTutorialLevel(BattleStage& stage);

}  // namespace morvane::scenes
