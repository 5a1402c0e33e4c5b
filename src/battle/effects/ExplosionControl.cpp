/*
 * Shows an explosion at a position, switches it off after two seconds and then returns it to the
 * pool for its type.
 */
#include "battle/effects/ExplosionControl.h"

#include "battle/pools/GameManager.h"

namespace morvane {
namespace {

constexpr float waitToDie = 2.0f;

// Entries follow the order of Type, which indexes them directly. kWholeScreen has no entry, so
// OnDisable must leave it out before the lookup.
constexpr ObjectPooling<ExplosionControl> GameManager::*kHomes[] = {
    &GameManager::explosionE01Pool, &GameManager::explosionFix1Pool, &GameManager::explosionFix2Pool,
    &GameManager::explosionBossPool};

}  // namespace

void ExplosionControl::SetInfo(Vec2 position) {
    Object().SetPosition(position);
    Object().SetActive(true);
}

void ExplosionControl::OnEnable() {
    After(waitToDie, [this] { Object().SetActive(false); });
}

void ExplosionControl::OnDisable() {
    const Ref<GameManager> hub = GameManager::Instance();
    if (hub && type != kWholeScreen) ((*hub).*kHomes[type]).Store(*this);
}

}  // namespace morvane
