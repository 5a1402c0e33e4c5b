/*
 * Fills a pool with switched-off rocks made from random templates, then on a timer puts an idle
 * one at its own place and switches it on.
 */
#include "battle/scenery/RockController.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace morvane {

void RockController::OnStart() {
    for (int i = 0; i < pooledAmount; ++i)
        rocks.emplace_back(InstantiateOff(rock[Random::Index(rock.size())], Object()));
    Every(moveTime, moveTime, &RockController::RockMove);
}

void RockController::RockMove() {
    const auto idle = std::ranges::find_if(rocks, [](const Ref<SceneObject>& one) { return !one->Active(); });
    // When every rock is in use this turn is skipped; the pool doesn't grow.
    if (idle == rocks.end()) return;
    (*idle)->SetPosition(Object().Position());
    (*idle)->SetRotation(Object().Rotation());
    (*idle)->SetActive(true);
}

}  // namespace morvane
