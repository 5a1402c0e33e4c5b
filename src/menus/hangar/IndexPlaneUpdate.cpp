/*
 * Shows the stats of the current craft as they stand, with the gain of one more level beside them
 * as a number and as a second bar.
 */
#include "menus/hangar/IndexPlaneUpdate.h"

#include <fmt/format.h>

#include "core/tables/NearestRow.h"
#include "menus/CurrentCraft.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {

void IndexPlaneUpdate::SetInfoIndex() {
    const int level = CurrentCraft::Level();
    const bool canRise = level < CurrentCraft::MaxLevel();
    const auto now = StatsOf(RowOfLevel(CurrentCraft::Table().upgrade, level));
    // The level number itself, looked up through NearestRow, gives the row of the level after it.
    const auto next = StatsOf(NearestRow(CurrentCraft::Table().upgrade, level));
    for (std::size_t stat = 0; stat < kStatCount; ++stat) {
        indexText[stat]->SetNumber(now[stat]);
        indexCurrent[stat]->fill = styles[stat].Fill(now[stat]);
        indexCurrent[stat]->color = styles[stat].For(now[stat]).colorImg;
        indexTextAdd[stat]->SetText(canRise ? fmt::format("+{}", next[stat] - now[stat]) : "");
        // GainFill keeps a small gain visible: at a ratio of 0.001, going from 400 to 410 fills to
        // 0.43, not 0.41.
        indexAdd[stat]->fill = styles[stat].GainFill(now[stat], next[stat]);
        SetShown(indexAdd[stat], canRise);
    }
}

}  // namespace morvane
