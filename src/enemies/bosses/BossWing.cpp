/*
 * Gives boss parts their shared health: refilled at switch-on and lowered by Wound, while the
 * subclasses watch for zero and call BlowUp.
 */
#include "enemies/bosses/BossWing.h"

#include "enemies/damage/Spoils.h"

namespace morvane {

void BossWing::OnEnable() {
    heath = totalHealth;
    Recover();
    UpdateHP();
}

void BossWing::BlowUp(int coins) {
    DropCoins(coins, Object().Position());
    ShakeCamera();
    Explode(Blast::Boss, Object().Position());
    Object().SetActive(false);
}

void BossWing::Wound(float points) {
    heath -= points;
    UpdateHP();
}

}  // namespace morvane
