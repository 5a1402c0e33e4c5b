/*
 * Opens the detail popup on the current craft and fills it afresh at each click from the craft's
 * table, so nothing is kept between openings.
 */
#include "menus/hangar/PlaneDetailControl.h"

#include <fmt/format.h>

#include "core/tables/NearestRow.h"
#include "menus/CurrentCraft.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"

namespace morvane {

void PlaneDetailControl::clickDetail() {
    Object().SetActive(true);
    ShowOnly(planes, CurrentCraft::Index());
    const PlaneInfo& craft = CurrentCraft::Table();
    nametitle->SetText(CurrentCraft::NameAndLevel());
    txtdes->SetText(craft.des);
    const auto now = StatsOf(RowOfLevel(craft.upgrade, CurrentCraft::Level()));
    const auto best = StatsOf(RowOfLevel(craft.upgrade, CurrentCraft::MaxLevel()));
    for (std::size_t stat = 0; stat < kStatCount; ++stat) {
        // A stat of 120 now and 300 at the highest level reads 120(Max: 300), with only the 300
        // coloured.
        indexText[stat]->SetText(fmt::format("{}(Max: <color=#69EFF1FF>{}</color>)", now[stat], best[stat]));
    }
}

}  // namespace morvane
