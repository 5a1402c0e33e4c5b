#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Text;

// Draws the table-driven daily missions, once for an installation, and reloads them in later runs.
// Nothing advances them: the missions that the player sees are KESHMissionWrapper's.
class DailyMissionController final : public Component {
public:
    static inline Ref<DailyMissionController> instance;

    Ref<SceneObject> notificationBG;
    Ref<Text> notiText;
    int completedMissionNo = 0;

    // RefreshDailyMissions calls these two.
    void UpdateMissionProgress() {}
    void UpdateNotification() {}
    void ShowNotification(int count);

    // Each of another kind; fewer when the table has too few kinds.
    static void GenerateNewMissions(int count);
    // A stored list that doesn't fit the table loads as an empty one.
    static void LoadMissionFromPlayerPrefs();

    void OnCreate() override;
    void OnStart() override;
};

// After a change to one of today's counters, in whichever scene.
void RefreshDailyMissions();

}  // namespace morvane
