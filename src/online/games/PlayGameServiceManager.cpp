/*
 * Gathers the player's progress into a SaveData and turns it into bytes, whose size is then
 * logged. SaveGame runs the whole path, from Snapshot through ToBytes to WriteSaveGame, while
 * sign-in is handed to GameCenterManager.
 */
#include "online/games/PlayGameServiceManager.h"

#include "core/Constants.h"
#include "online/games/GameCenterManager.h"
#include "platform/base/Log.h"
#include "platform/outside/Outside.h"

namespace morvane {
namespace {

// The snapshot is older than the last two craft.
constexpr int kSavedPlanes = 10;

}  // namespace

void PlayGameServiceManager::Authenticate(Callback<bool> callback) {
    GameCenterManager::Authenticate(std::move(callback));
}

void PlayGameServiceManager::UpdateAchievement(int /*id*/, float /*progressPercent*/,
                                               Callback<bool> /*callback*/) {
    Log::Debug("call UpdateAchievement : ");
}

void PlayGameServiceManager::AchievementProgressCallback(bool result) {
    GameCenterManager::AchievementProgressCallback(result);
}

SaveData PlayGameServiceManager::Snapshot() {
    // Designated initialisers must follow the order in which SaveData declares its fields.
    SaveData data{.rocket = Constants::GetRocket(),
                  .shield = Constants::GetShield(),
                  .support = Constants::GetSupport(),
                  .levelCompleted = Constants::GetLevelCompleted(),
                  .highScore = Constants::GetTotalHighScore(),
                  .gold = Constants::GetCoin(),
                  .energy = Constants::GetEnergy(),
                  .crystal = Constants::GetCrystal(),
                  .levelMissile = Constants::GetLevelMissile(),
                  .levelSupport = Constants::GetLevelSupport(),
                  .levelShield = Constants::GetLevelShield()};
    // Both lists grow in step, so position 3 in each belongs to plane 3. The planes saved are 0 to
    // 9.
    for (int plane = 0; plane < kSavedPlanes; ++plane) {
        data.levelPlane.push_back(Constants::GetLevelPlane(plane));
        data.lockPlane.push_back(Constants::GetLockPlane(plane));
    }
    // Levels are counted from 0 here, and a level's score and stars share one position.
    for (int level = 0; level < Constants::kLevelCount; ++level) {
        data.levelScore.push_back(Constants::GetHighScore(level));
        data.starLevel.push_back(Constants::GetLevelStar(level));
    }
    return data;
}

void PlayGameServiceManager::SaveGame() {
    // Checked before the snapshot, to spare reading every level for nothing. WriteSaveGame checks
    // again because it can also be called directly.
    if (Outside::Games().IsSignedIn()) WriteSaveGame(SaveData::ToBytes(Snapshot()));
}

void PlayGameServiceManager::WriteSaveGame(std::string_view bytes) {
    if (Outside::Games().IsSignedIn())
        Log::Debug("The games platform keeps no saved game ({} bytes)", bytes.size());
}

}  // namespace morvane
