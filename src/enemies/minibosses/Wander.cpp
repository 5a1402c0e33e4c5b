/*
 * Tweens the object to one side and then the other, waiting out each leg, so a full cycle lasts 6
 * seconds.
 */
#include "enemies/minibosses/Wander.h"

#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/tasks/Waits.h"

namespace morvane {
namespace {

constexpr float waitMove = 3.0f;

}  // namespace

Task Wander(SceneObject& object, WanderBounds bounds) {
    float side = Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    for (int leg = 0; leg < 2; ++leg, side = -side) {
        // With side at -1 and a draw of 1.8, x is -1.8; the next leg draws afresh on the positive
        // side.
        const Vec2 newPosMove{side * Random::Range(bounds.nearest.x, bounds.farthest.x),
                              Random::Range(bounds.nearest.y, bounds.farthest.y)};
        tween::MoveTo(object, newPosMove, {.time = waitMove});
        co_await Seconds(waitMove);
    }
}

}  // namespace morvane
