#pragma once

#include "core/legacy/SettingProfileOld.h"

namespace morvane {

// The open legacy profile's values. An index is a craft's or a level's number less one.
class GetDataOld {
public:
    GetDataOld() = delete;

    static int GetRocket() { return Profile().rocketEncryption; }
    static int GetShield() { return Profile().shieldEncryption; }
    static int GetSupport() { return Profile().supportEncryption; }
    static int GetLevelCompleted() { return Profile().levelCompletedEncryption; }
    static int GetTotalHighScore() { return Profile().totalHighScoreEncryption; }
    static int GetCoin() { return Profile().goldEncryption; }
    static int GetCrystal() { return Profile().crystalEncryption; }
    static int GetEnergy() { return Profile().energyEncryption; }
    static int GetLevelMissile() { return Profile().levelMissile; }
    static int GetLevelSupport() { return Profile().levelSupport; }
    static int GetLevelShield() { return Profile().levelShield; }
    static int GetLevelPlane(int index) { return At(Profile().levelPlaneEncryption, index); }
    static int GetLockPlane(int index) { return At(Profile().lockPlaneEncryption, index); }
    static int GetHighScore(int index) { return At(Profile().highScoreEncryption, index); }
    static int GetLevelStar(int index) { return At(Profile().starLevelEncryption, index); }

private:
    static const SettingProfileOld& Profile() { return ProfileManagerOld::Profile(); }
    static int At(const SettingProfileOld::IntEntries& entries, int index) {
        return entries.at(static_cast<std::size_t>(index));
    }
};

}  // namespace morvane
