#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The table-driven daily missions.
// TODO(rewards): only what the menus call is here.
class DailyMissionController : public Component {
public:
    static inline Ref<DailyMissionController> instance;

    void UpdateMissionProgress() {}
    void UpdateNotification() {}
};

}  // namespace morvane
