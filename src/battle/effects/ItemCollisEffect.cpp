/*
 * Shows the effect at a position and switches it off one second after each switch-on.
 */
#include "battle/effects/ItemCollisEffect.h"

namespace morvane {
namespace {

constexpr float waitToDie = 1.0f;

}  // namespace

void ItemCollisEffect::SetInfo(Vec2 position) {
    Object().SetPosition(position);
    Object().SetActive(true);
}

void ItemCollisEffect::OnEnable() {
    After(waitToDie, [this] { Object().SetActive(false); });
}

}  // namespace morvane
