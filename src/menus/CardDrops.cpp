#include "menus/CardDrops.h"

#include "core/Constants.h"
#include "core/tables/LoadJson.h"

namespace morvane {

const StageDrop& CardDropsOf(int level) {
    return RowOfLevel(LoadJson::instance->dropCard.stageList, level);
}

std::vector<int> DroppableCraft(const StageDrop& drops) {
    std::vector<int> craft;
    for (int index = 0; index < Constants::kPlaneCount && index < std::ssize(drops.dropCard); ++index) {
        if (drops.dropCard[index] != 0) craft.push_back(index);
    }
    return craft;
}

}  // namespace morvane
