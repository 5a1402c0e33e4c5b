/*
 * Dresses a pooled pick-up from the item list, gives it a push and a six-second life when enabled,
 * and stores it again when disabled.
 */
#include "enemies/Itemcontroller.h"

#include "battle/BattleMode.h"
#include "battle/effects/Scatter.h"
#include "battle/pools/GameManager.h"
#include "platform/physics/Body.h"
#include "platform/render/SpriteRenderer.h"

namespace morvane {
namespace {

constexpr float waitToSelfDestroy = 6.0f;

}  // namespace

void Itemcontroller::SetInfo(int index, Vec2 position) {
    const ItemType& type = GameManager::Instance()->listItemType.at(static_cast<std::size_t>(index));
    Object().SetPosition(position);
    Object().SetTag(type.tag);
    spriteRender->sprite = type.sprite;
}

void Itemcontroller::OnEnable() {
    // Tutorial items take the first row's tag and return before the timer and the push, so neither
    // applies to them.
    if (IsTutorialLevel()) return Object().SetTag(GameManager::Instance()->listItemType.front().tag);

    After(waitToSelfDestroy, [this] { Object().SetActive(false); });
    Object().Get<Body>().AddForce(RandomInDisc());
}

void Itemcontroller::OnDisable() {
    if (const auto hub = GameManager::Instance()) hub->itemPool.Store(*this);
}

}  // namespace morvane
