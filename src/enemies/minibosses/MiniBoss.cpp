/*
 * Enabling enters the mini-boss in the census and resets its one-time explosion; disabling takes
 * it out again, stops its tweens and gives up its gun slot. A kill pays everything out before the
 * object goes inactive.
 */
#include "enemies/minibosses/MiniBoss.h"

#include "core/Constants.h"
#include "enemies/damage/Census.h"
#include "enemies/damage/HealthBar.h"
#include "enemies/damage/Spoils.h"
#include "platform/animation/Tween.h"

namespace morvane {
namespace {

constexpr DropChance kRareDrop{5, 200};

}  // namespace

void MiniBoss::OnEnable() {
    Census::Enter();
    hpBar->Hide();
    isExplose = false;
    Recover();
}

void MiniBoss::OnDisable() {
    Census::Leave();
    tween::Stop(Object());
    gun.Release();
}

bool MiniBoss::ExplodeAtHalf(int health, int fullHealth) {
    // The halving is in integers: with a full health of 101 the limit is 50, so 50 shows nothing
    // and 49 explodes.
    if (isExplose || health >= fullHealth / 2) return false;
    isExplose = true;
    Explode(Blast::Small, Object().Position());
    return true;
}

void MiniBoss::Die(int coins, bool mayDrop) {
    const Vec2 at = Object().Position();
    StealHealth();
    ShakeCamera();
    ++Constants::totalHit;
    Explode(Blast::Large, at);
    DropCoins(coins, at);
    if (mayDrop) RollRareDrop(kRareDrop, at);
    Constants::AddScore(score);
    ShowText(score, at);
    Object().SetActive(false);
}

}  // namespace morvane
