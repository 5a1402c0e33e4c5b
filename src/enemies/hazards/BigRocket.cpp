/*
 * Moves the rocket each frame and switches it off once it is below the screen.
 */
#include "enemies/hazards/BigRocket.h"

#include "enemies/Falling.h"

namespace morvane {

void BigRocket::OnUpdate() {
    if (FallsBelow(Object(), speed, kBelowScreen)) Object().SetActive(false);
}

}  // namespace morvane
