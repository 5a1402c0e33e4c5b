/*
 * Runs a pooled gold coin from drop to return. SetInfo rolls its size, places it and switches it
 * on; OnEnable gives it a random push, and OnUpdate lets it drift until the craft is near, then
 * steers it there. Switching it off clears the homing state and stores it in the pool.
 */
#include "battle/effects/CoinEffControl.h"

#include "battle/BattleMode.h"
#include "battle/effects/Scatter.h"
#include "battle/pools/GameManager.h"
#include "craft/MyPlaneController.h"
#include "platform/base/Random.h"
#include "platform/physics/Body.h"

namespace morvane {
namespace {

constexpr int kFirstNormalRoll = 40;
constexpr int kLastNormalRoll = 80;
constexpr float smallSize = 0.35f;
constexpr float normalSize = 0.5f;
constexpr float bigSize = 0.7f;
constexpr float kScales[] = {smallSize, normalSize, bigSize};
constexpr float kScatter = 0.5f;
constexpr float kMagnetRange = 2.0f;
constexpr float kHomingSpeed = 8.0f;
constexpr float kTutorialFloor = -5.0f;

}  // namespace

// Rolls run from 0 to 100: 0 to 39 is small, 40 to 80 normal and 81 to 100 big, or 40, 41 and 20
// chances in 101.
int CoinEffControl::SizeForRoll(int roll) {
    if (roll < kFirstNormalRoll) return 1;
    return roll <= kLastNormalRoll ? 2 : 3;
}

void CoinEffControl::SetInfo(Vec2 position) {
    size = SizeForRoll(Random::Range(0, 101));
    // Sizes count from 1, the scales from 0.
    Object().SetScale(kScales[size - 1]);
    Object().SetRotation(static_cast<float>(Random::Range(0, 360)));
    Object().SetPosition(position + RandomInBall() * kScatter);
    Object().SetActive(true);
}

void CoinEffControl::OnCreate() {
    rBody = Object().Get<Body>();
}

void CoinEffControl::OnEnable() {
    if (!IsTutorialLevel()) rBody->AddForce(RandomInDisc());
}

void CoinEffControl::OnUpdate() {
    if (!Constants::isGamePaused && MyPlaneController::instance) {
        const Vec2 toCraft = MyPlaneController::instance->Object().Position() - Object().Position();
        if (isTarget) {
            Object().SetUp(toCraft);
            rBody->velocity = Normalized(toCraft) * kHomingSpeed;
        } else {
            // Once set, this holds until the coin is switched off, so a craft that moves away
            // again is still chased.
            isTarget = glm::length(toCraft) <= kMagnetRange;
        }
    }
    // The boundary spares the tutorial's coins, which start above the screen.
    if (IsTutorialLevel() && Object().Position().y < kTutorialFloor) Object().SetActive(false);
}

void CoinEffControl::OnDisable() {
    // Without this a reused coin would home in from any distance.
    isTarget = false;
    if (const Ref<GameManager> hub = GameManager::Instance()) hub->goldPool.Store(*this);
}

}  // namespace morvane
