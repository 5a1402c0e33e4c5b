#include "battle/effects/ItemCollisEffect.h"

namespace morvane {
namespace {

constexpr float kLife = 1.0f;

}  // namespace

void ItemCollisEffect::SetInfo(Vec2 position) {
    Object().SetPosition(position);
    Object().SetActive(true);
}

void ItemCollisEffect::OnEnable() {
    After(kLife, [this] { Object().SetActive(false); });
}

}  // namespace morvane
