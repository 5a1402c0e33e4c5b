#pragma once

#include <vector>

#include "core/tables/DropCard.h"

namespace morvane {

// The card-drop table's row for a level.
const StageDrop& CardDropsOf(int level);
// The indices of the craft whose cards that row can drop, in rising order.
std::vector<int> DroppableCraft(const StageDrop& drops);

}  // namespace morvane
