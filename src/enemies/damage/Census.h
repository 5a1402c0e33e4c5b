#pragma once

namespace morvane {

// The new-format spawner's count of live enemies, and the kill counters of achievements and missions.
// Under that spawner whatever leaves the field counts as a kill, unless the whole scene is going.
class Census {
public:
    static void Enter();
    static void Leave();

    static void CountKill();
    // Whichever spawner called it.
    static void CountBossBeaten();
};

}  // namespace morvane
