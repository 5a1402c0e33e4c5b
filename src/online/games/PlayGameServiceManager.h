#pragma once

#include <string_view>

#include "core/cloud/SaveData.h"
#include "platform/base/Callback.h"

namespace morvane {

// The games platform's saved games. It prepares the snapshot, but the platform keeps none: the cloud save
// is KESHReadSaveFile's.
class PlayGameServiceManager {
public:
    PlayGameServiceManager() = delete;

    static void Authenticate(Callback<bool> callback);
    static void UpdateAchievement(int id, float progressPercent, Callback<bool> callback = {});
    static void AchievementProgressCallback(bool result);

    static SaveData Snapshot();
    // Does nothing unless the player is signed in.
    static void SaveGame();
    static void WriteSaveGame(std::string_view bytes);
};

}  // namespace morvane
