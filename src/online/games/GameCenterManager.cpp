/*
 * Passes sign-in, achievements and scores on to the games platform, turning the game's own numbers
 * and battle mode into the names the platform is given.
 */
#include "online/games/GameCenterManager.h"

#include "battle/BattleMode.h"
#include "platform/base/Log.h"
#include "platform/outside/Outside.h"

namespace morvane {
namespace {

constexpr std::string_view kCampaignBoard = "com.zentorak.hightscore";
constexpr std::string_view kEndlessBoard = "com.zentorak.endless.hightscore";

// The order is the numbering: id 1 is the first entry and id 15 the last, so a new name belongs at
// the end.
constexpr std::string_view kAchievements[] = {
    "upgrade1st_2", "missle1st_2",  "zentorakcrew1st_2", "shield1st_2",     "upgrade2nd_2",
    "upgrade3rd_2", "upgrade4th_2", "shipunlock1st_2",   "shipunlock2nd_2", "shipunlock3rd_2",
    "enemy100_2",   "enemy500_2",   "enemy1000_2",       "facebooklike_2",  "twitterfollow_2",
};

}  // namespace

void GameCenterManager::Authenticate(Callback<bool> callback) {
    Outside::Games().SignIn(std::move(callback));
}

void GameCenterManager::UpdateAchievement(int id, float progressPercent, Callback<bool> callback) {
    Log::Debug("call UpdateAchievement : ");
    // Keeps an id such as 0 or 16 from indexing outside the table; the report is still sent,
    // without a name.
    const bool known = id >= 1 && id <= std::ssize(kAchievements);
    Outside::Games().ReportAchievement(known ? kAchievements[id - 1] : "", progressPercent,
                                       std::move(callback));
}

void GameCenterManager::AchievementProgressCallback(bool result) {
    Log::Debug("update achievement Poregress : {}", result ? "True" : "False");
}

// The mode is read at the moment of the call, so save before it changes.
void GameCenterManager::SaveHighScore(int score) {
    Outside::Games().ReportScore(score, IsEndlessBattle() ? kEndlessBoard : kCampaignBoard, {});
}

}  // namespace morvane
