/*
 * Gathers a row from parallel lists, in which one index must mean the same enemy throughout.
 */
#include "enemies/EnemyStats.h"

#include <iterator>

#include "core/tables/LoadJson.h"
#include "platform/base/Log.h"

namespace morvane {

EnemyStats EnemyStats::OfRow(int row) {
    const LoadJson& tables = *LoadJson::instance;
    // Only the health list is measured, so the others must be at least as long.
    if (row < 0 || row >= std::ssize(tables.healthList)) {
        Log::Error("The enemy table has no row {}", row);
        return {};
    }
    const auto index = static_cast<std::size_t>(row);
    return {tables.healthList[index], tables.scoreList[index], tables.attackList[index],
            tables.defendList[index], tables.fireRateList[index]};
}

}  // namespace morvane
