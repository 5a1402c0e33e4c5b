/*
 * Runs a wing of the fourth boss, whose destruction advances Constants::boss4State.
 */
#include "enemies/bosses/Boss4Wing.h"

#include <algorithm>

#include "battle/BattleMode.h"
#include "core/Constants.h"
#include "enemies/bosses/Boss4Control.h"

namespace morvane {

void Boss4Wing::SetHPBar() {
    // The last hit can take health below zero, which would otherwise mirror the bar.
    hpBar->SetScale({std::max(heath / totalHealth, 0.0f), 1.0f});
}

void Boss4Wing::OnEnable() {
    // Must precede BossWing::OnEnable, which fills the health from this total.
    if (IsTutorialLevel()) totalHealth = Boss4Control::kTutorialHealth;
    def = Boss4Control::instance->def;
    BossWing::OnEnable();
}

void Boss4Wing::OnUpdate() {
    if (heath > 0.0f || !Constants::isFire || Constants::isGamePaused) return;
    ++Constants::boss4State;
    BlowUp(IsTutorialLevel() ? 0 : kCoins);
}

}  // namespace morvane
