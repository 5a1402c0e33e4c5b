/*
 * Works out a craft's firing intervals and bullet speed from a base row and its level, and picks
 * the beam burst for a level. Both lookups depend only on their arguments and constant tables.
 */
#include "craft/weapons/WeaponRates.h"

#include <iterator>

namespace morvane {
namespace {

struct Weapon {
    std::string_view key;
    float bulletSpeed;
    float interval;
    // Left out, it equals `interval`, so reaching the splitting level changes nothing for that
    // weapon.
    float splittingInterval = interval;  // from the level at which its shots split
    float gainPerLevel = 0.01f;
    // Stretches the drones' interval: 2 makes them fire half as often.
    float droneFactor = 1.0f;
};

// A craft's row is its number less one, so the order must stay.
constexpr Weapon kWeapons[] = {
    {.key = "Bullet1", .bulletSpeed = 7.0f, .interval = 0.2f},
    {.key = "Bullet2", .bulletSpeed = 6.5f, .interval = 0.2f, .droneFactor = 2.0f},
    {.key = "Bullet3", .bulletSpeed = 7.0f, .interval = 0.2f},
    {.key = "Bullet4", .bulletSpeed = 6.5f, .interval = 0.2f},
    {.key = "Bullet5", .bulletSpeed = 7.5f, .interval = 0.23f},
    {.key = "Bullet6", .bulletSpeed = 6.0f, .interval = 0.35f},
    {.key = "Bullet7", .bulletSpeed = 7.5f, .interval = 0.25f},
    {.key = "Bullet8", .bulletSpeed = 6.0f, .interval = 0.21f},
    {.key = "Bullet9", .bulletSpeed = 7.0f, .interval = 0.23f, .gainPerLevel = 0.02f},
    {.key = "Bullet10", .bulletSpeed = 7.5f, .interval = 0.2f},
    {.key = "Bullet11", .bulletSpeed = 7.5f, .interval = 0.2f, .splittingInterval = 0.7f},
    {.key = "Bullet12", .bulletSpeed = 7.5f, .interval = 0.2f, .splittingInterval = 0.4f},
};
constexpr int kLevelsPerSpeedUnit = 10;

// By weapon stage.
constexpr BeamBurst kBeamBursts[] = {{1, 1.5f}, {3, 1.2f}, {5, 1.0f}, {7, 0.8f}};

}  // namespace

std::optional<WeaponRates> RatesOf(int craft, int level) {
    if (craft < 1 || craft > std::ssize(kWeapons)) return std::nullopt;
    const Weapon& weapon = kWeapons[craft - 1];
    const float base = level < kSplittingLevel ? weapon.interval : weapon.splittingInterval;
    // Craft 11 gets 0.2 - 0.04 = 0.16 seconds at level 4, but 0.7 - 0.05 = 0.65 at level 5.
    const float interval = base - static_cast<float>(level) * weapon.gainPerLevel;
    // Whole steps only: level 9 adds 0, level 10 adds 1.
    const int speedUnits = level / kLevelsPerSpeedUnit;
    return WeaponRates{weapon.key, interval, interval * weapon.droneFactor,
                       weapon.bulletSpeed + static_cast<float>(speedUnits)};
}

BeamBurst BeamBurstOf(int level) {
    // The stage is clamped to 0 to 3, so any level finds a row; level 5 gives stage 2.
    return kBeamBursts[WeaponStage(level)];
}

}  // namespace morvane
