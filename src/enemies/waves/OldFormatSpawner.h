#pragma once

#include <limits>
#include <span>

#include "enemies/waves/WaveSpawner.h"

namespace morvane {

// A value that holds for every level, or every path type, up to and including `last`.
struct Band {
    static constexpr int kOpenEnd = std::numeric_limits<int>::max();

    int last;
    float value;
};

// The numbers in which the campaign and the endless mode differ.
struct SpawnerPace {
    std::span<const Band> difficultyByLevel;
    std::span<const Band> flightSecondsByPathType;
    float shortestGap;  // After a wave on a path.
    float longestGap;
    float subBossGap;
};

// Plays the old level format, in which a wave is a path type, an enemy code and a quantity. Path type 0
// is a special wave: mini-bosses, a boss or a pause. Common enemies don't hold the win back.
class OldFormatSpawner : public WaveSpawner {
public:
    // Where a path type's anchors start, and how many sub-paths it has.
    struct Route {
        int startIndex;
        int subPaths;
    };
    static constexpr int kLastPathType = 23;
    // For path types 1 to kLastPathType.
    static Route RouteOf(int pathType);

    int wave = 0;  // Waves released so far.
    int pathType = 0;
    int enemyType = 0;
    int enemyNumber = 0;
    float indexEnemy = 0.0f;  // The common enemies' difficulty factor.

    void OnStart() override;
    void OnUpdate() override;

protected:
    explicit OldFormatSpawner(const SpawnerPace& pace) : pace_(pace) {}

private:
    void CheckWave();
    void CreateEnemy();
    void InstanceEnemy(int index, float delayTime);
    void CreateSpecialWave();
    void CreateSubBosses();
    void CreateCaptains();

    const SpawnerPace& pace_;
};

}  // namespace morvane
