/*
 * Sets up the bullet field once at the start, then watches the destroy-all flag each frame.
 */
#include "enemies/PatternField.h"

#include "battle/pools/GameManager.h"
#include "craft/MyPlaneController.h"
#include "platform/audio/Audio.h"
#include "platform/emitters/BulletField.h"

namespace morvane {
namespace {

constexpr float kVolleyVolume = 0.4f;

}  // namespace

void PatternField::OnStart() {
    auto& field = Object().Get<BulletField>();
    // Runs once, so the craft must exist by now to become the target here.
    if (MyPlaneController::instance) field.target = MyPlaneController::instance->Object();
    field.volleyFired.Connect(this, [] { Audio::Play("enemy_shot", kVolleyVolume); });
}

void PatternField::OnUpdate() {
    if (!GameManager::isDestroyAll) return;
    // The field's bullets are children of this object.
    for (const auto& bullet : Object().Children()) bullet->SetActive(false);
}

}  // namespace morvane
