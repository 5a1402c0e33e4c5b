#include "core/legacy/GetData.h"

#include "core/Constants.h"
#include "core/legacy/GetDataOld.h"

namespace morvane {
namespace {

constexpr std::string_view kLaunchKey = "lan_dau_tien";
constexpr int kNeverLaunched = 1;
constexpr int kFirstLaunch = 0;
constexpr int kLaterLaunch = -1;

constexpr int kGrantedCrystals = 20;
constexpr int kGrantedPlaneIndex = 1;
constexpr int kGrantedLevel = 2;  // of the first craft

// It never takes away what the migration has just brought.
void GiveFirstLaunchGrant() {
    if (Constants::GetCrystal() < kGrantedCrystals) Constants::SetCrystal(kGrantedCrystals);
    Constants::SetLockPlane(kGrantedPlaneIndex, 1);
    if (Constants::GetLevelPlane(0) < kGrantedLevel) Constants::SetLevelPlane(0, kGrantedLevel);
}

}  // namespace

void GetData::SetDataOldVersion() {
    Constants::SetRocket(std::max(GetDataOld::GetRocket(), 0));
    Constants::SetShield(std::max(GetDataOld::GetShield(), 0));
    Constants::SetSupport(std::max(GetDataOld::GetSupport(), 0));
    Constants::SetTotalHighScore(GetDataOld::GetTotalHighScore());
    Constants::SetLevelCompleted(GetDataOld::GetLevelCompleted());
    Constants::SetLevelMissile(GetDataOld::GetLevelMissile());
    Constants::SetLevelSupport(GetDataOld::GetLevelSupport());
    Constants::SetLevelShield(GetDataOld::GetLevelShield());
    for (int plane = 0; plane < Constants::kPlaneCount; ++plane) {
        Constants::SetLevelPlane(plane, GetDataOld::GetLevelPlane(plane));
        Constants::SetLockPlane(plane, GetDataOld::GetLockPlane(plane));
    }
    for (int level = 0; level < Constants::kLevelCount; ++level) {
        Constants::SetHighScore(level, GetDataOld::GetHighScore(level));
        Constants::SetLevelStar(level, GetDataOld::GetLevelStar(level));
    }
    Settings::SetInt(Constants::CHECK_START_GET_DATA, 1);
}

void GetData::OnCreate() {
    // Build settings: see src/CMakeLists.txt.
    ProfileManagerOld::init(MORVANE_LEGACY_PASSWORD, MORVANE_LEGACY_SALT);
}

void GetData::OnStart() {
    if (Settings::GetInt(Constants::CHECK_START_GET_DATA) == 0) SetDataOldVersion();
    const bool isFirst = Settings::GetInt(kLaunchKey, kNeverLaunched) == kNeverLaunched;
    Settings::SetInt(kLaunchKey, isFirst ? kFirstLaunch : kLaterLaunch);
    if (isFirst) GiveFirstLaunchGrant();
}

}  // namespace morvane
