#include "enemies/waves/MoveObj.h"

#include "enemies/EnemyControl.h"
#include "platform/animation/Tween.h"

namespace morvane {
namespace {

constexpr float kLookSeconds = 0.1f;

}  // namespace

void PathFlight::Fly(SceneObject& object) const {
    FLY
}

void MoveObj::Tween() const {
    Fly(enemy->Object());
}

}  // namespace morvane
