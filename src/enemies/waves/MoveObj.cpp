#include "enemies/waves/MoveObj.h"

#include "enemies/EnemyControl.h"
#include "platform/animation/Tween.h"

namespace morvane {
namespace {

// Enemies are drawn pointing down. On a flat screen all turning is about z.
constexpr tween::Facing kFacing{.nose = -90.0f, .lookTime = 0.1f};

}  // namespace

void PathFlight::Fly(SceneObject& object) const {
    tween::FollowPath(object, pathName, {.time = timeRun, .delay = timeDelay, .ease = Ease::Linear}, kFacing);
}

void MoveObj::Tween() const {
    Fly(enemy->Object());
}

}  // namespace morvane
