#pragma once

#include <array>

#include "platform/base/PerRun.h"

namespace morvane {

// The wait of a timed craft upgrade, which only an earlier version's save can leave pending.
struct UpgradeWait {
    // The whole wait in seconds, by the craft's level; higher levels take the last.
    static constexpr std::array<int, 8> TIME_UPGRADE{0, 0, 180, 300, 300, 420, 420, 600};
    // The seconds of it counted in this run.
    static inline float& timeCountUpgrade = PerRun<float>();
};

}  // namespace morvane
