/*
 * Signs in a local player whose id is given or kept in a file, and answers each sign-in and report
 * through PendingCalls with whether there is such a player. SignIn must come first, since it alone
 * sets the id that IsSignedIn tests.
 */
#include "platform/outside/GamesPlatform.h"

#include "platform/base/Log.h"
#include "platform/base/PendingCalls.h"
#include "platform/outside/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlainText.h"

namespace morvane {

void LocalGamesPlatform::SignIn(Callback<bool> done) {
    if (!IsSignedIn()) playerId_ = StableId();
    answers_.Post(std::move(done), IsSignedIn());
}

void LocalGamesPlatform::ReportScore(std::int64_t score, std::string_view boardId, Callback<bool> done) {
    Log::Info("Games platform: score {} on {}", score, boardId);
    answers_.Post(std::move(done), IsSignedIn());
}

void LocalGamesPlatform::ReportAchievement(std::string_view id, float percent, Callback<bool> done) {
    Log::Info("Games platform: achievement {} at {}%", id, percent);
    answers_.Post(std::move(done), IsSignedIn());
}

void LocalGamesPlatform::ShowLeaderboards() {
    Log::Info("Games platform: a local player has no leaderboard view");
}

void LocalGamesPlatform::ShowAchievements() {
    Log::Info("Games platform: a local player has no achievement view");
}

std::string LocalGamesPlatform::StableId() const {
    if (!givenId_.empty()) return givenId_;
    // A missing file reads as empty text and leads to a new id. Trim takes off the newline written
    // after the id.
    std::string id(Trim(ReadWholeFile(idFile_).value_or("")));
    if (!id.empty()) return id;
    id = Device::NewGuid();
    // An id that can't be kept is not used. The player stays signed out, and the next SignIn tries
    // again.
    return WriteWholeFile(idFile_, id + '\n') ? id : "";
}

}  // namespace morvane
