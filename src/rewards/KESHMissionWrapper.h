#pragma once

#include "platform/base/PerRun.h"

namespace morvane {

// TODO(rewards)
struct KESHMissionWrapper {
    static inline int& m1_Col_Win = PerRun<int>(0);
    static inline int& m2_Col_Battle = PerRun<int>(0);
    static inline int& m5_Col_Coins = PerRun<int>(0);
    static inline int& m6_Col_KillEnemy = PerRun<int>(0);
};

}  // namespace morvane
