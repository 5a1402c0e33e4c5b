/*
 * Runs a rocket strike as one coroutine, started on enabling, that ends by switching its own
 * object off.
 */
#include "enemies/hazards/TrapRocketController.h"

#include "battle/pools/GameManager.h"
#include "enemies/damage/Census.h"
#include "enemies/hazards/BigRocket.h"
#include "platform/audio/Audio.h"

namespace morvane {
namespace {

constexpr float timeWaitMove = 2.5f;
constexpr Vec2 kAboveMarker{0.0f, 2.0f};

}  // namespace

void TrapRocketController::OnEnable() {
    Census::Enter();
    Run(Strike());
}

void TrapRocketController::OnDisable() {
    Census::Leave();
}

Task TrapRocketController::Strike() {
    Audio::Play("laser_charge");
    co_await Seconds(timeWaitMove);
    SceneObject& rocket = GameManager::Instance()->bigRocketPool.New()->Object();
    // Read after the wait, so the rocket drops where the target is now, not where it was when the
    // strike began.
    rocket.SetPosition(target->Position() + kAboveMarker);
    rocket.SetActive(true);
    Audio::Play("rocket");
    // Triggers OnDisable, which balances the Census entry.
    Object().SetActive(false);
}

}  // namespace morvane
