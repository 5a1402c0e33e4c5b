/*
 * Publishes the manager, then gives each button its open or locked picture and switches its lock
 * to match.
 */
#include "menus/map/LevelManager.h"

#include "core/Constants.h"
#include "menus/map/LevelItem.h"
#include "menus/map/Regions.h"
#include "platform/widgets/Image.h"

namespace morvane {

void LevelManager::OnCreate() {
    instance = this;
    for (int index = 0; index < std::ssize(level); ++index) {
        // index counts from 0, so with 3 levels completed indexes 0 to 3 are open, which are
        // levels 1 to 4.
        const bool open = index <= Constants::GetLevelCompleted();
        if (!IsBossLevel(index + 1)) level[index]->Get<LevelItem>().imgItem->sprite = spbglevel[open ? 1 : 0];
        lockLevel[index]->SetActive(!open);
    }
}

}  // namespace morvane
