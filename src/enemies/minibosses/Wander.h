#pragma once

#include "platform/base/Math.h"
#include "platform/tasks/Task.h"

namespace morvane {

class SceneObject;

// Where a wanderer turns: x is the distance from the centre line, to either side.
struct WanderBounds {
    Vec2 nearest;
    Vec2 farthest;
};

// One cycle of two legs: to a random place on one side, then to one on the other.
Task Wander(SceneObject& object, WanderBounds bounds);

}  // namespace morvane
