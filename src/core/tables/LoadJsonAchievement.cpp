#include "core/tables/LoadJsonAchievement.h"

#include "core/Constants.h"
#include "core/tables/LoadTable.h"
#include "platform/scene/Persistent.h"

namespace morvane {

void LoadJsonAchievement::LoadJsonDataArchiement() {
    LoadTable("Json/Archievement", archiement);
}

void LoadJsonAchievement::OnCreate() {
    if (!ClaimPersistent(instance, *this) || Constants::isLoadAchievement) return;
    LoadJsonDataArchiement();
    Constants::isLoadAchievement = true;
}

}  // namespace morvane
