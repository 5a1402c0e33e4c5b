// The guns of MyPlaneController.
#include <span>

#include "battle/pools/ObjectPoolerManager.h"
#include "core/Constants.h"
#include "core/Fleet.h"
#include "craft/MyPlaneController.h"
#include "craft/weapons/Volleys.h"
#include "craft/weapons/WeaponRates.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"

namespace morvane {
namespace {

constexpr float rocketRate = 0.7f;  // seconds between missile volleys
constexpr float kWaveInterval = 0.6f;

using Craft = MyPlaneController;
// Pointers to members, in craft order, let one craft number select its muzzle list.
constexpr Craft::Points Craft::*kMuzzleSets[] = {
    &Craft::fireBullet,  &Craft::fireBullet2,  &Craft::fireBullet3,  &Craft::fireBullet4,
    &Craft::fireBullet5, &Craft::fireBullet6,  &Craft::fireBullet7,  &Craft::fireBullet8,
    &Craft::fireBullet9, &Craft::fireBullet10, &Craft::fireBullet11, &Craft::fireBullet12,
};

}  // namespace

// The craft must be 1 to 12; the index is not checked.
MyPlaneController::Points& MyPlaneController::Muzzles(int craft) {
    return this->*kMuzzleSets[craft - 1];
}

// Puts the craft's own weapon back. dan is set before the rates, because AdjustFireRate reads it.
void MyPlaneController::CheckBullet() {
    if (const auto rates = RatesOf(Constants::currentPlane, level)) dan = rates->key;
    ResetRates();
}

void MyPlaneController::ResetRates() {
    const auto rates = RatesOf(Constants::currentPlane, level);
    if (!rates) return;
    // Constants receives the plain interval; the change for the wave weapon comes afterwards and
    // touches fireRate alone. Without a row for this craft and level, the earlier rates all stay.
    Constants::currentFireRate = fireRate = rates->interval;
    Constants::currentSubFireRate = subFireRate = rates->droneInterval;
    Constants::currentSpeedAtt = speedAttack = speed + rates->bulletSpeed;
    AdjustFireRate();
}

void MyPlaneController::AdjustFireRate() {
    // An offsetLevel of 0.2 would give 0.8 seconds between waves.
    if (dan == kWaveWeapon) fireRate = offsetLevel + kWaveInterval;
}

void MyPlaneController::Fire() {
    // While saveMePanel is up nothing fires and the timer is left alone, so the next shot can
    // follow as soon as it closes.
    if (Time::Now() <= nextFire || saveMePanel->Active()) return;
    nextFire = Time::Now() + fireRate;

    const int craft = Constants::currentPlane;
    // The laser and the wave replace the craft's own weapon and return early, so the fired signal,
    // with its flash and sound, belongs to the craft's own guns.
    if (dan == kLaserWeapon) {
        laser->SetActive(true);
        return;
    }
    if (dan == kWaveWeapon) {
        Instantiate(Templates::Named(kWaveWeapon), Scenes::Root(), fireRocketPos->Position());
        return;
    }
    switch (craft) {
        case kBeamCraft: FireBeams(); break;
        case kPhoenixCraft: FirePhoenix(); break;
        case kDarkBusterCraft: FireDarkBuster(); break;
        default: FireCraftVolley(craft, level, Muzzles(craft));
    }
    fired.Emit();
}

// Each beam switches itself off after its burst.
void MyPlaneController::FireBeams() {
    const BeamBurst burst = BeamBurstOf(level);
    // burst.beams must not exceed the number of beams in laser9.
    for (const auto& beam : std::span(laser9).first(burst.beams)) beam->SetActive(true);
    // Overrides the interval that Fire has just set, so that the next burst waits for the length
    // of this one.
    nextFire = Time::Now() + burst.seconds;
}

void MyPlaneController::FirePhoenix() {
    FireCraftVolley(kPhoenixCraft, level, fireBullet11);
}

// Its large shell leaves from the Phoenix's nose gun.
void MyPlaneController::FireDarkBuster() {
    FireCraftVolley(kDarkBusterCraft, level, level < kSplittingLevel ? fireBullet12 : fireBullet11);
}

void MyPlaneController::FireRocket() {
    // Missiles have a timer of their own, so they and the guns do not delay each other.
    if (Time::Now() <= nextFireRocket || saveMePanel->Active() || !fireRocket) return;
    nextFireRocket = Time::Now() + rocketRate;
    // A numberMissile of 0 still launches one. With 3, the first leaves from fireRocketPos and the
    // other two from fireRocketPos2.
    for (int i = 0; i < std::max(numberMissile, 1); ++i) {
        SceneObject& missile = ObjectPoolerManager::Instance->rocket->GetPooledObject();
        // Placed before it is switched on, because a homing missile searches for its target from
        // where it stands at that moment.
        missile.SetPosition((i == 0 ? fireRocketPos : fireRocketPos2)->Position());
        missile.SetActive(true);
    }
}

}  // namespace morvane
