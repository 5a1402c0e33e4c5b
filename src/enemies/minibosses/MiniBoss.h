#pragma once

#include "enemies/EnemyCode.h"
#include "enemies/damage/Hostile.h"
#include "enemies/minibosses/PatternGun.h"
#include "enemies/waves/MoveObj.h"

namespace morvane {

class HealthBar;

// What captains and sub-bosses share: a flight, a bullet pattern, a health bar and the rewards of a kill.
class MiniBoss : public Hostile {
public:
    TypeMove typeMove = MOVE_DOWN;
    float speed = 0.0f;
    PathFlight flight;
    int type = 0;  // Picks the launcher slots.
    int score = 0;
    Ref<HealthBar> hpBar;
    PatternGun gun;
    bool isExplose = false;  // The half-health explosion has been shown.

    void OnEnable() override;
    void OnDisable() override;

protected:
    using Hostile::Hostile;

    // Shows the half-health explosion when it is due, once; tells whether it did.
    bool ExplodeAtHalf(int health, int fullHealth);
    // Pays for the kill and leaves.
    void Die(int coins, bool mayDrop);
};

}  // namespace morvane
