#pragma once

#include "enemies/damage/Hostile.h"

namespace morvane {

// A part of a boss that has health of its own, and must be destroyed before the body.
class BossWing : public Hostile {
public:
    float totalHealth = 0.0f;  // What it starts each fight with.
    float heath = 0.0f;

    virtual void UpdateHP() = 0;

    void OnEnable() override;

protected:
    static constexpr int kCoins = 30;

    BossWing(HostileKind kind, float health) : Hostile(kind), totalHealth(health) {}

    void BlowUp(int coins);

private:
    void Wound(float points) final;
};

}  // namespace morvane
