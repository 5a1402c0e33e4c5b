/*
 * Shows one of two tabs by switching its title and panel together, then emits tabShown once the
 * container is active. An index other than 0 or 1 changes nothing.
 */
#include "rewards/KESHMission.h"

#include "menus/MenuEventListener.h"
#include "ui/Showing.h"

namespace morvane {

void KESHMission::OnStart() {
    mIns = this;
    mmmClose();
    if (MenuEventListener::instance) MenuEventListener::instance->runPlayGameSignIn();
}

void KESHMission::mmmTab(int tab) {
    if (tab != 0 && tab != 1) return;
    ShowOnly(std::array{mMissionText, mAchievementsText}, tab);
    ShowOnly(std::array{mGODailyMission, mGODailyAchievement}, tab);
    Object().SetActive(true);
    tabShown.Emit(tab);
}

}  // namespace morvane
