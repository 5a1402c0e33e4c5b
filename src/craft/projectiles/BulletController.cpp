/*
 * Launches a straight bullet each time it is switched on, along the way its top points, so it must
 * be turned beforehand.
 */
#include "craft/projectiles/BulletController.h"

#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "craft/projectiles/Flight.h"
#include "platform/physics/Body.h"

namespace morvane {
namespace {

// This craft's bullets grow with its level.
constexpr int kStarfallCraft = 8;
constexpr int kScale1Level = 4;
constexpr int kScale2Level = 7;
constexpr float scale1 = 0.8f;
constexpr float scale2 = 1.0f;

}  // namespace

void BulletController::OnCreate() {
    rBody = Object().Get<Body>();
    const int level = MyPlaneController::instance->level;
    // Levels 4 to 6 give 0.8 and higher ones 1.0; below 4 the template's size stays.
    if (Constants::currentPlane == kStarfallCraft && level >= kScale1Level) {
        bullet->SetScale(level < kScale2Level ? scale1 : scale2);
    }
}

void BulletController::OnEnable() {
    // Read at each launch, so a reused bullet takes the craft's present speed.
    FlyForward(*rBody, MyPlaneController::instance->speedAttack);
    PlayShotSound(mAudioSource);
}

}  // namespace morvane
