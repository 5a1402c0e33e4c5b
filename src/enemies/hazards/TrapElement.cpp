/*
 * Tracks one node's health and, when it runs out, has the parent switch off the beams that touch
 * the node.
 */
#include "enemies/hazards/TrapElement.h"

#include "core/Truncated.h"
#include "enemies/damage/HealthBar.h"
#include "enemies/damage/Spoils.h"
#include "enemies/hazards/TrapController.h"

namespace morvane {

void TrapElement::OnEnable() {
    currentHP = health;
    hpBar->Show(currentHP, health);
}

void TrapElement::OnUpdate() {
    if (currentHP > 0) return;
    // Has to precede CheckTrap, which reads isDie to find those beams.
    isDie = true;
    Explode(Blast::Small, Object().Position());
    parent->CheckTrap();
    Object().SetActive(false);
}

void TrapElement::Wound(float points) {
    currentHP -= Truncated(points);
    hpBar->Show(currentHP, health);
}

}  // namespace morvane
