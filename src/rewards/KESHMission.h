#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Component.h"

namespace morvane {

// The container whose two tabs are the daily missions and the achievements. Its scene leaves it and both
// panels switched on, so that they load their counters and light their badges; it hides when it starts.
class KESHMission final : public Component {
public:
    static inline Ref<KESHMission> mIns;

    Ref<SceneObject> mMissionText, mAchievementsText;  // The titles.
    Ref<SceneObject> mGODailyMission, mGODailyAchievement;
    Signal<int> tabShown;

    void mmmShowDailyMission() { mmmTab(0); }
    void mmmShowAchievements() { mmmTab(1); }
    void mmmTab(int tab);
    void mmmClose() { Object().SetActive(false); }

    void OnStart() override;
};

}  // namespace morvane
