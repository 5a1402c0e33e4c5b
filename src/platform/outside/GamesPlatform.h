#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"

namespace morvane {

class PendingCalls;

// The player's account, with its boards and achievements. Callbacks hear of success in a later frame.
class GamesPlatform {
public:
    virtual ~GamesPlatform() = default;

    virtual void SignIn(Callback<bool> done) = 0;
    virtual bool IsSignedIn() const = 0;
    // Both are empty until the player is signed in.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;

    virtual void ReportScore(std::int64_t score, std::string_view boardId, Callback<bool> done) = 0;
    virtual void ReportAchievement(std::string_view id, float percent, Callback<bool> done) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

// Signs in a player of this machine, and writes reports to the log. Unless an id is given, one is made
// and kept in a file of its own, so that it still finds the cloud record after the save is lost.
class LocalGamesPlatform final : public GamesPlatform {
public:
    LocalGamesPlatform(std::string givenId, std::filesystem::path idFile, PendingCalls& answers)
        : givenId_(std::move(givenId)), idFile_(std::move(idFile)), answers_(answers) {}

    void SignIn(Callback<bool> done) override;
    bool IsSignedIn() const override { return !playerId_.empty(); }
    std::string PlayerId() const override { return playerId_; }
    std::string PlayerName() const override { return IsSignedIn() ? "Player" : ""; }

    void ReportScore(std::int64_t score, std::string_view boardId, Callback<bool> done) override;
    void ReportAchievement(std::string_view id, float percent, Callback<bool> done) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;

private:
    std::string StableId() const;

    std::string givenId_;
    std::filesystem::path idFile_;
    PendingCalls& answers_;
    std::string playerId_;
};

}  // namespace morvane
