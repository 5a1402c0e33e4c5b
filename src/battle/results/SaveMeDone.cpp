/*
 * Hides its panel and lets the map move again, then resumes the battle.
 */
#include "battle/results/SaveMeDone.h"

#include "battle/BattleFlow.h"
#include "core/Constants.h"

namespace morvane {

void SaveMeDone::ClickResume() {
    Object().SetActive(false);
    Constants::isMoveMap = true;
    ResumeBattle();
}

}  // namespace morvane
