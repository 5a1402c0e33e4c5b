/*
 * Aims once on being enabled and then leaves the flight to the body's velocity, so position and
 * speed must be set before the bullet is switched on.
 */
#include "enemies/EnemyBullet1.h"

#include "battle/pools/GameManager.h"
#include "craft/MyPlaneController.h"
#include "enemies/waves/WaveControl.h"
#include "platform/physics/Body.h"

namespace morvane {

void EnemyBullet1::OnEnable() {
    const Ref<MyPlaneController> craft = MyPlaneController::instance;
    // Without a craft the shot goes straight down.
    const Vec2 direction =
        craft ? Normalized(craft->Object().Position() - Object().Position()) : Vec2(0.0f, -1.0f);
    Object().Get<Body>().velocity = direction * speed;
}

void EnemyBullet1::OnUpdate() {
    if (GameManager::isDestroyAll || (WaveControl::instance && WaveControl::instance->isShowWin)) {
        Object().SetActive(false);
    }
}

}  // namespace morvane
