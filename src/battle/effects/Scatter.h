#pragma once

#include "platform/base/Math.h"

namespace morvane {

// A random point of the unit disc.
Vec2 RandomInDisc();
// A random point of the unit ball as seen from above, so more often near the middle.
Vec2 RandomInBall();

}  // namespace morvane
