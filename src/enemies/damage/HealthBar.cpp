/*
 * Scales the fill to the share of health left, and undoes the owner's turn and scale at each
 * animation step.
 */
#include "enemies/damage/HealthBar.h"

#include <algorithm>

namespace morvane {

void HealthBar::Show(float health, float fullHealth) {
    if (health < fullHealth) Object().SetActive(true);
    // Overkill clamps to 0, and a full health of zero gives an empty bar instead of a division by
    // zero.
    hpTrans->SetScale({fullHealth > 0.0f ? std::clamp(health / fullHealth, 0.0f, 1.0f) : 0.0f, 1.0f});
}

void HealthBar::OnCreate() {
    offset_ = Object().LocalPosition();
}

void HealthBar::OnAnimate() {
    const SceneObject& owner = *Object().Parent();
    Object().SetRotation(0.0f);
    Object().SetScale(1.0f / owner.Scale());
    Object().SetPosition(owner.Position() + offset_ * owner.Scale());
}

}  // namespace morvane
