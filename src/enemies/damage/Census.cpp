/*
 * Keeps the spawner's live count and the kill counters; Enter and Leave do nothing without a
 * WaveManager or while the scene unloads.
 */
#include "enemies/damage/Census.h"

#include "enemies/waves/WaveManager.h"
#include "platform/scene/Scenes.h"
#include "rewards/KESHAchievementWrapper.h"
#include "rewards/KESHMissionWrapper.h"

namespace morvane {
namespace {

bool Counting() {
    return WaveManager::instance && !Scenes::Unloading();
}

}  // namespace

void Census::Enter() {
    if (Counting()) ++WaveManager::instance->countEnemy;
}

void Census::Leave() {
    // Returning here skips the kill as well as the decrement.
    if (!Counting()) return;
    --WaveManager::instance->countEnemy;
    CountKill();
}

void Census::CountKill() {
    ++KESHAchievementWrapper::m0_Col_KillEnemy;
    ++KESHMissionWrapper::m6_Col_KillEnemy;
}

void Census::CountBossBeaten() {
    ++KESHAchievementWrapper::m7_Col_Boss;
}

}  // namespace morvane
