/*
 * Grows a picture from a tenth of its size while fading it, and after 0.8 seconds switches its
 * object off, which returns it to the hub's NotiPool.
 */
#include "battle/effects/TestEffText.h"

#include "battle/pools/GameManager.h"
#include "platform/animation/Tween.h"
#include "platform/render/SpriteRenderer.h"

namespace morvane {
namespace {

constexpr float kStartScale = 0.1f;
constexpr float kGrowTime = 0.5f;
constexpr float kFadeTime = 2.0f;
constexpr float waitToDie = 0.8f;

}  // namespace

// The pool switches the object on before a taker can call this, so OnEnable must not rely on the
// sprite or the position.
void TestEffText::SetInfo(Sprite sprite, Vec2 position) {
    Object().SetPosition(position);
    spriteRender->sprite = sprite;
}

void TestEffText::OnEnable() {
    // A reused copy keeps the scale and colour of its last showing, so both are reset before the
    // tweens start.
    Object().SetScale(kStartScale);
    spriteRender->color = kWhite;
    tween::ScaleTo(Object(), Vec2(1.0f), {.time = kGrowTime});
    tween::FadeTo(*spriteRender, 0.0f, {.time = kFadeTime, .ease = Ease::InOutElastic});
    After(waitToDie, [this] { Object().SetActive(false); });
}

void TestEffText::OnDisable() {
    if (const Ref<GameManager> hub = GameManager::Instance()) hub->NotiPool.Store(*this);
}

}  // namespace morvane
