#pragma once

#include "enemies/waves/WaveManager.h"

namespace morvane {

// The clock of the tutorial's script. The spawner starts a frame after the script does.
inline int ReleasedWaves() {
    return WaveManager::instance ? WaveManager::instance->numberWave : 0;
}

}  // namespace morvane
