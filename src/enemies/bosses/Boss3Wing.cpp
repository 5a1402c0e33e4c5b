/*
 * Flies a detached wing to its station and starts its slot at switch-on, then reports its
 * destruction to the third boss through Constants::boss3State.
 */
#include "enemies/bosses/Boss3Wing.h"

#include "core/Constants.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/ProgressBar.h"

namespace morvane {
namespace {

constexpr int kFirstWingSlot = 5;
constexpr int kOtherWingSlot = 6;
constexpr float kStationX = 1.9f;
constexpr float kStationLift = 0.2f;
constexpr float kFlyOutSeconds = 1.0f;

}  // namespace

void Boss3Wing::UpdateHP() {
    heathbar->SetPercent(heath);
}

void Boss3Wing::OnEnable() {
    BossWing::OnEnable();
    // Docking comes first because the side and height are read from the result: a wing docked at
    // (-0.6, 1.8) flies to (-1.9, 2.0).
    Object().SetLocalPosition(docked_);
    const Vec2 at = Object().Position();
    tween::MoveTo(Object(), {at.x < 0.0f ? -kStationX : kStationX, at.y + kStationLift},
                  {.time = kFlyOutSeconds});
    UbhShowcaseCtrl::instance->ShotUbh(Slot());
}

void Boss3Wing::OnUpdate() {
    if (heath > 0.0f) return;
    ++Constants::boss3State;
    UbhShowcaseCtrl::instance->StopUbhShot(Slot());
    // BlowUp switches the wing off, so its loss is added to the state once.
    BlowUp(kCoins);
}

Hostile::Guard Boss3Wing::CurrentGuard() const {
    return Constants::isFire ? Guard::Open : Guard::Absent;
}

int Boss3Wing::Slot() const {
    return id == 1 ? kFirstWingSlot : kOtherWingSlot;
}

}  // namespace morvane
