#pragma once

#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

// One enemy of a wave.
struct EnemyWave {
    int enemyType = 0;  // 1-10 common, 11-12 sub-boss, 21-24 boss, 31-35 captain, 41-43 meteor, 51-58 trap
    int rowPos = 0;
    int columPos = 0;
    int itemDrop = 0;
    JSON_FIELDS(enemyType, rowPos, columPos, itemDrop)
};

struct WaveNew {
    int waveNumber = 0;
    float waveDelay = 0;   // seconds from this wave to the next
    float enemyDelay = 0;  // seconds between enemies that fly along paths
    int path = 0;          // 0 places the enemies on the grid; n is row n - 1 of PathData2
    float enemySpeed = 0;
    std::vector<EnemyWave> enemyList;
    JSON_FIELDS(waveNumber, waveDelay, enemyDelay, path, enemySpeed, enemyList)
};

// A level file of the new format, which places every enemy by hand.
struct LevelNew {
    bool isReaded = false;
    int energy = 0;
    std::vector<WaveNew> wave;
    JSON_FIELDS(isReaded, energy, wave)
};

}  // namespace morvane
