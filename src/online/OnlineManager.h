#pragma once

#include "platform/base/PerRun.h"

namespace morvane {

// TODO(online)
class OnlineManager {
public:
    static OnlineManager& getInstance() {
        static auto& match = PerRun<OnlineManager>();
        return match;
    }

    int maptype = 0;
    int mapId = 0;
    float timePlay = 240.0f;
};

}  // namespace morvane
