#pragma once

#include <vector>

#include "enemies/EnemyCode.h"
#include "enemies/damage/Hostile.h"
#include "enemies/waves/MoveObj.h"
#include "platform/render/Sprite.h"

namespace morvane {

class HealthBar;

// The common enemy, in ten kinds. It falls from the grid or flies a path, and one in five shoots.
class EnemyControl : public Hostile {
public:
    EnemyControl() : Hostile(HostileKind::Common) {}

    int idEnemy = 0;
    TypeMove typeMove = MOVE_PATH;
    float speed = 0.0f;
    int idItemDrop = 0;
    int heath = 0;
    int currentHP = 0;
    int atk = 0;
    int score = 0;
    int rand = 0;          // Coins of a kill.
    int randomAttack = 0;  // It shoots while this is 1.
    Ref<HealthBar> hpBar;
    double nextFire = 2.0;
    float fireRate = 2.0f;
    std::vector<Sprite> listSprite;
    MoveObj moveObj;

    // `index` is the row of the enemy table.
    void SetInfo(int index, float difficul);
    // Has it fall silent and then leave, once the flight in `moveObj` is over.
    void StartHide();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnContactBegin(Collider& other) override;

private:
    void Wound(float points) override;
    void Shoot();
    void Die();
    Task HideEnemy();
};

}  // namespace morvane
