#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The container of the daily missions and the achievements.
// TODO(rewards): only what the menus call is here.
class KESHMission : public Component {
public:
    static inline Ref<KESHMission> mIns;

    void mmmShowDailyMission() {}
    void mmmShowAchievements() {}
};

}  // namespace morvane
