#pragma once

#include <vector>

#include "enemies/damage/Hostile.h"
#include "platform/render/Sprite.h"

namespace morvane {

class HealthBar;

// A meteor, in three sizes. It only falls, and has no defence.
class StoneController : public Hostile {
public:
    StoneController() : Hostile(HostileKind::Meteor) {}

    float speed = 0.0f;
    int health = 0;
    int currentHP = 0;
    int score = 0;
    Ref<HealthBar> hpBar;
    float sizeStone = 1.0f;
    int randCoin = 0;
    int typeStone = 0;
    std::vector<Sprite> listSprite;  // By size.

    // `index` is the enemy code less one.
    void SetInfo(int index, float difficul);

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Wound(float points) override;
    void Die();
};

}  // namespace morvane
