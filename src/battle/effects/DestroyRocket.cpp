/*
 * Replaces its object with a pooled explosion at the same spot once the delay has run out.
 */
#include "battle/effects/DestroyRocket.h"

#include "battle/effects/ExplosionControl.h"
#include "battle/pools/GameManager.h"

namespace morvane {

void DestroyRocket::Explode() {
    GameManager::Instance()->explosionFix1Pool.New()->SetInfo(Object().Position());
    Object().SetActive(false);
}

}  // namespace morvane
