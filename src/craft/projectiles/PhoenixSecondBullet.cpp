/*
 * Steers a short-lived bullet towards the target held by its EnemyDetector. The detector fills and
 * clears the target by itself; the bullet only reads it, and flies straight on while there is
 * none.
 */
#include "craft/projectiles/PhoenixSecondBullet.h"

#include "battle/ListTag.h"
#include "craft/projectiles/Flight.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace morvane {
namespace {

constexpr float kTurnShare = 0.2f;
constexpr std::string_view kPrey[] = {ListTag::TAG_ENEMY, ListTag::TAG_CAPTAIN, ListTag::TAG_MINIBOSS,
                                      ListTag::TAG_BOSS1, ListTag::TAG_BOSS2,   ListTag::TAG_BOSS3,
                                      ListTag::TAG_BOSS4};

}  // namespace

void EnemyDetector::OnUpdate() {
    // Frees the place for the next enemy that enters the zone.
    if (target && !target->ActiveInScene()) target = nullptr;
}

void EnemyDetector::OnContactBegin(Collider& other) {
    if (!target && std::ranges::count(kPrey, std::string_view(other.Tag())) > 0) target = other.Object();
}

void PhoenixSecondBullet::OnCreate() {
    rBody = Object().Get<Body>();
}

void PhoenixSecondBullet::OnEnable() {
    // Copies are switched on again, so each life must start its count anew.
    timer = 0.0f;
    FlyForward(*rBody, speed);
}

void PhoenixSecondBullet::OnUpdate() {
    timer += Time::Delta();
    if (timer > liveTime) return Object().SetActive(false);
    if (!enemyDetector->target) return;
    // The share applies each frame to the angle still left: 90 degrees shrink to 72, then to 57.6.
    // The velocity is then set again, as turning alone does not bend the flight.
    TurnTowards(Object(), enemyDetector->target->Position(), kTurnShare);
    FlyForward(*rBody, speed);
}

}  // namespace morvane
