#pragma once

#include "platform/base/Math.h"

namespace morvane {

class Body;
class SceneObject;

// What the player's projectiles share.

void FlyForward(Body& body, float speed);
// Turns its top by that share of the shorter way round to the point.
void TurnTowards(SceneObject& object, Vec2 point, float share);
// One of SoundController's shots; nothing for a negative one.
void PlayShotSound(int shot);

}  // namespace morvane
