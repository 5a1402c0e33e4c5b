/*
 * Runs the builders of the game's run-long objects one after another, under one root.
 */
#include "scenes/persistent/PersistentObjects.h"

#include "core/tables/LoadJson.h"
#include "scenes/persistent/CoreServices.h"
#include "scenes/persistent/InterfaceServices.h"
#include "scenes/persistent/OnlineServices.h"
#include "scenes/persistent/OutsideAdapters.h"
#include "scenes/rewards/RewardPanels.h"
#include "scenes/tutorial/MenuTutorial.h"

namespace morvane::scenes {

void AddPersistentObjects(SceneObject& root) {
    // One LoadJson instance stands for the whole set: while it exists, none of the builders runs.
    if (LoadJson::instance) return;
    AddCoreServices(root);
    AddInterfaceServices(root);
    AddMenuTutorial(root);
    AddOutsideAdapters(root);
    AddOnlineServices(root);
    AddRewardServices(root);
}

}  // namespace morvane::scenes
