/*
 * Passes the contacts of the look's collider on to MyPlaneController, and answers its fired signal
 * with a flash and a sound.
 */
#include "craft/looks/Hull.h"

#include "craft/MyPlaneController.h"
#include "craft/projectiles/Flight.h"
#include "platform/render/Particles.h"

namespace morvane {

void Hull::OnCreate() {
    MyPlaneController::instance->fired.Connect(this, &Hull::ShowShot);
}

void Hull::OnContactBegin(Collider& other) {
    MyPlaneController::instance->OnContactBegin(other);
}

void Hull::OnContactStay(Collider& other) {
    MyPlaneController::instance->OnContactStay(other);
}

void Hull::ShowShot() {
    muzzleFlash->Play();
    PlayShotSound(shotSound);
}

}  // namespace morvane
