/*
 * Lights the stars earned at this level, shows the star group and number unless the lock object is
 * shown, and highlights the level right after the last completed one.
 */
#include "menus/map/LevelItem.h"

#include "core/Constants.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {

void LevelItem::OnStart() {
    ShowFirst(star, Constants::GetLevelStar(level - 1));
    if (!IsShown(lockItem)) Show(starGroup, textLevel);
    if (level != Constants::GetLevelCompleted() + 1) return;
    Show(effectSelect);
    imgItem->SetEnabled(false);
}

}  // namespace morvane
