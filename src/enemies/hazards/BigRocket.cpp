#include "enemies/hazards/BigRocket.h"

#include "enemies/Falling.h"

namespace morvane {
namespace {

constexpr float kFloor = -5.0f;

}  // namespace

void BigRocket::OnUpdate() {
    if (FallsBelow(Object(), speed, kFloor)) Object().SetActive(false);
}

}  // namespace morvane
