#pragma once

#include "platform/base/Callback.h"

namespace morvane {

// Reports achievements and scores to the games platform's own boards.
class GameCenterManager {
public:
    GameCenterManager() = delete;

    static void Authenticate(Callback<bool> callback);
    // `id` runs from 1 to 15.
    static void UpdateAchievement(int id, float progressPercent, Callback<bool> callback = {});
    static void AchievementProgressCallback(bool result);
    // To the board of the mode being played.
    static void SaveHighScore(int score);
};

}  // namespace morvane
