#pragma once

#include "platform/base/PerRun.h"

namespace morvane {

// TODO(rewards)
struct KESHAchievementWrapper {
    static inline int& m0_Col_KillEnemy = PerRun<int>(0);
    static inline int& m2_Col_Wins = PerRun<int>(0);
    static inline int& m3_Col_Battle = PerRun<int>(0);
    static inline int& m4_Col_Gold = PerRun<int>(0);
    static inline int& m7_Col_Boss = PerRun<int>(0);
};

}  // namespace morvane
