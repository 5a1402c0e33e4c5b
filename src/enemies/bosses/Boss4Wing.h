#pragma once

#include "enemies/bosses/BossWing.h"

namespace morvane {

// A wing of the fourth boss, behind the same armour as its body.
class Boss4Wing : public BossWing {
public:
    Boss4Wing() : BossWing(HostileKind::Boss4Wing, 300000.0f) {}

    Ref<SceneObject> hpBar;  // The bar's fill, scaled in x.

    void SetHPBar();
    void UpdateHP() override { SetHPBar(); }

    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace morvane
