#pragma once

#include "scenes/gameplay/BattleStage.h"

namespace morvane {

class TutorialManager;

}  // namespace morvane

namespace morvane::scenes {

// The tutorial level's interface: its hints, hands and praise.
void AddBattleHints(BattleStage& stage, TutorialManager& script);

}  // namespace morvane::scenes
