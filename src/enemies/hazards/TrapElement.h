#pragma once

#include "enemies/damage/Hostile.h"

namespace morvane {

class HealthBar;
class TrapController;

// A node of a laser trap. Destroying it pays nothing, but takes its beams away.
class TrapElement : public Hostile {
public:
    TrapElement() : Hostile(HostileKind::TrapNode) {}

    Ref<HealthBar> hpBar;
    bool isDie = false;
    Ref<TrapController> parent;
    int health = 0;
    int score = 0;
    int attack = 0;
    int currentHP = 0;

    void OnEnable() override;
    void OnUpdate() override;

private:
    void Wound(float points) override;
};

}  // namespace morvane
