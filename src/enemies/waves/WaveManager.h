#pragma once

#include <vector>

#include "core/tables/LevelNew.h"
#include "core/tables/PathData.h"
#include "enemies/waves/WaveSpawner.h"

namespace morvane {

// The spawner of the new level format, which places every enemy on a grid above the screen or sends it
// along a path. The level is won when every wave is out and no enemy is left.
class WaveManager : public WaveSpawner {
public:
    static inline Ref<WaveManager> instance;

    int countEnemy = 0;
    int numberWave = 0;  // Waves released so far.
    std::vector<WaveNew> wave;
    ListPathData listPath;

    // The anchor that a path's sub-paths are counted from.
    static constexpr int StartIndex(int path) { return path == 1 ? 0 : path + 2; }

    void OnStart() override;
    void OnUpdate() override;

private:
    const WaveNew& Current() const { return wave[static_cast<std::size_t>(numberWave)]; }
    bool OnGrid() const { return Current().path == 0; }
    void CreateEnemy();
    int CountSubPaths(int path) const;
    void InstanceEnemy(int indexPath, const EnemyWave& entry);
    void PlaceHazard(const EnemyWave& entry) const;
    void SetInfoEnemy(EnemyControl& enemy, int indexPath, const EnemyWave& entry);
    void SetInfoCaptain(CaptianControl& captain, int indexPath, const EnemyWave& entry);
    void SetInfoMiniBoss(NPCMain1Controll& miniBoss, int indexPath, const EnemyWave& entry);
    PathFlight NextFlight(int indexPath);

    float timeEnemyDelay = 0.0f;
};

}  // namespace morvane
