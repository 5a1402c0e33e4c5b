/*
 * Fills in the first boss's steps for Boss: on arrival it opens the fight and starts slot 0, then
 * it patrols while the fight runs.
 */
#include "enemies/bosses/Boss1Controller.h"

#include <utility>

#include "enemies/EnemyStats.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"

namespace morvane {
namespace {

constexpr int kSlot = 0;
constexpr BossSheet kSheet{HostileKind::Boss, EnemyStats::kFirstBossRow, {30, 50}, 1.0f, kSlot, kSlot};

constexpr float kFirstStep = -0.02f;
constexpr float kPatrolReach = 1.5f;
constexpr float kLowPercent = 25.0f;

}  // namespace

Boss1Controller::Boss1Controller() : Boss(kSheet) {}

void Boss1Controller::Prepare() {
    movement = kFirstStep;
    isLowHP = false;
    skeletonAnimation->Loop(idieAnim);
}

void Boss1Controller::Arrive() {
    OpenFight();
    UbhShowcaseCtrl::instance->ShotUbh(kSlot);
}

void Boss1Controller::Act() {
    if (Fighting()) Patrol(movement, kPatrolReach);
    // The exchange is reached only at 25 percent or less and then latches, so the bar's animation
    // starts once a fight.
    if (indexHealth <= kLowPercent && !std::exchange(isLowHP, true)) {
        heathBar->Get<Animator>().Play("HealthBarBossLow");
    }
}

}  // namespace morvane
