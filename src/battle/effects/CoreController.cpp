/*
 * Scatters a core around a given point, pushes it in a random direction when switched on, and
 * stores it in its type's pool when switched off.
 */
#include "battle/effects/CoreController.h"

#include "battle/effects/Scatter.h"
#include "battle/pools/GameManager.h"
#include "platform/physics/Body.h"

namespace morvane {
namespace {

constexpr float kScatter = 0.5f;

// Order matters: typeCore 1 uses entry 0, so typeCore must stay within 1 to 3.
constexpr ObjectPooling<CoreController> GameManager::*kHomes[] = {
    &GameManager::corePool1, &GameManager::corePool2, &GameManager::corePool3};

}  // namespace

void CoreController::SetInfo(Vec2 position) {
    Object().SetPosition(position + RandomInBall() * kScatter);
    Object().SetActive(true);
}

void CoreController::OnEnable() {
    Object().Get<Body>().AddForce(RandomInDisc());
}

void CoreController::OnDisable() {
    if (const Ref<GameManager> hub = GameManager::Instance()) ((*hub).*kHomes[typeCore - 1]).Store(*this);
}

}  // namespace morvane
