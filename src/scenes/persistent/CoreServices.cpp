/*
 * Adds the services that hold progress and design data, each as a named child with one component.
 */
#include "scenes/persistent/CoreServices.h"

#include "core/PlayerPrefController.h"
#include "core/legacy/GetData.h"
#include "core/tables/LoadJson.h"
#include "core/tables/LoadJsonAchievement.h"
#include "core/tables/LoadJsonQuest.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "ui/SaveNotices.h"

namespace morvane::scenes {

void AddCoreServices(SceneObject& root) {
    // LoadJson stands for the whole set, as all of them are added together. A new service belongs
    // below this check, or it would be added again on each call.
    if (LoadJson::instance) return;
    // The profile migration goes ahead of everything else added here; keep it first.
    root.AddChild("GetData").Add<GetData>();
    root.AddChild("LoadJson").Add<LoadJson>();
    root.AddChild("LoadJsonUpgrade").Add<LoadJsonUpgrade>();
    root.AddChild("LoadJsonUpgradeItem").Add<LoadJsonUpgradeItem>();
    root.AddChild("LoadJsonQuest").Add<LoadJsonQuest>();
    root.AddChild("LoadJsonAchievement").Add<LoadJsonAchievement>();
    root.AddChild("PlayerPrefController").Add<PlayerPrefController>();
    root.AddChild("SaveNotices").Add<SaveNotices>();
}

}  // namespace morvane::scenes
