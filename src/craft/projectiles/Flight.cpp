/*
 * Holds the steering and sound helpers; FlyForward sets the velocity from the present heading, so
 * it must be called again after a turn.
 */
#include "craft/projectiles/Flight.h"

#include "platform/physics/Body.h"
#include "ui/SoundController.h"

namespace morvane {

void FlyForward(Body& body, float speed) {
    body.velocity = body.Object().Up() * speed;
}

void TurnTowards(SceneObject& object, Vec2 point, float share) {
    // With a share of 0.2, a point 90 degrees aside turns the object by 18.
    object.Rotate(DeltaAngle(AngleOf(object.Up()), AngleOf(point - object.Position())) * share);
}

void PlayShotSound(int shot) {
    if (shot >= 0 && SoundController::instance) SoundController::instance->mmmShootFx(shot);
}

}  // namespace morvane
