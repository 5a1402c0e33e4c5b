/*
 * Starts, stops and moves bullet patterns by slot number. A start switches the slot on at once but
 * lets its emitter shoot only after a short wait in a coroutine.
 */
#include "enemies/UbhShowcaseCtrl.h"

#include <iterator>

#include "platform/emitters/BulletField.h"
#include "platform/emitters/Emitter.h"

namespace morvane {
namespace {

constexpr float kStartDelay = 0.1f;

}  // namespace

void UbhShowcaseCtrl::ShotUbh(int index) {
    SceneObject* slot = Slot(index);
    if (!slot) return;
    // Off and on again, so that a slot that is still running starts afresh.
    slot->SetActive(false);
    slot->SetActive(true);
    Run(StartShot(slot));
}

void UbhShowcaseCtrl::StopUbhShot(int index) {
    if (SceneObject* slot = Slot(index)) slot->SetActive(false);
}

void UbhShowcaseCtrl::StopAllUbh() {
    for (int index = 0; index < std::ssize(_GoShotCtrlList); ++index) StopUbhShot(index);
}

bool UbhShowcaseCtrl::Running(int index) const {
    const SceneObject* slot = Slot(index);
    return slot && slot->Active();
}

void UbhShowcaseCtrl::Place(int index, Vec2 position) {
    if (SceneObject* slot = Slot(index)) slot->SetPosition(position);
}

// Gives null for a number outside the list, which the callers treat as nothing to do.
SceneObject* UbhShowcaseCtrl::Slot(int index) const {
    if (index < 0 || index >= std::ssize(_GoShotCtrlList)) return nullptr;
    return _GoShotCtrlList[static_cast<std::size_t>(index)].Get();
}

Task UbhShowcaseCtrl::StartShot(Ref<SceneObject> slot) {
    const Ref<BulletField> clock = BulletField::instance;
    // Counts the field's own time, so the wait stretches if that slows. At 0.03 a frame it yields
    // three times, and the line below adds a fourth.
    for (float waited = clock->Delta(); waited < kStartDelay; waited += clock->Delta()) co_await NextFrame();
    co_await NextFrame();
    // The slot may have been stopped or destroyed during the wait.
    if (!slot || !slot->Active()) co_return;
    if (auto* emitter = slot->TryGet<Emitter>()) emitter->StartShooting();
}

}  // namespace morvane
