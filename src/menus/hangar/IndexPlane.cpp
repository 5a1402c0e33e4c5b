/*
 * Writes the current craft's stats into the menu panel, number, bar length and bar colour
 * together, and stores its attack speed in Constants.
 */
#include "menus/hangar/IndexPlane.h"

#include "core/Constants.h"
#include "core/tables/NearestRow.h"
#include "menus/CurrentCraft.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace morvane {

void IndexPlane::SetInfoIndex() {
    const Upgrade& level = RowOfLevel(CurrentCraft::Table().upgrade, CurrentCraft::Level());
    for (std::size_t stat = 0; const int value : StatsOf(level)) {
        indexText[stat]->SetNumber(value);
        // Fill clamps to the range 0 to 1: at a ratio of 0.002 in both styles, 300 points give 0.6
        // and 700 a full bar.
        indexCurrent[stat]->fill = styles[stat].Fill(value);
        indexCurrent[stat]->color = styles[stat].For(value).colorImg;
        ++stat;
    }
    Constants::speedAttPlane = level.speed;
}

}  // namespace morvane
