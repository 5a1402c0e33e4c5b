/*
 * Gives an object an Animator whose "enter" state runs a short tween. The callback first puts the
 * object back at its starting scale, place or opacity, so a repeat looks like the first time.
 */
#include "scenes/shared/Entrances.h"

#include "battle/effects/DestroyObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Group.h"

namespace morvane::scenes {
namespace {

constexpr float kEntranceTime = 0.35f;

void OnShow(SceneObject& object, Animator::Enter enter) {
    object.Add<Animator>().AddState("enter", std::move(enter));
}

}  // namespace

void PopsIn(SceneObject& object, float fromScale) {
    OnShow(object, [fromScale](SceneObject& shown) {
        shown.SetScale(fromScale);
        tween::ScaleTo(shown, 1.0f, {.time = kEntranceTime, .ease = Ease::OutBack});
    });
}

void SlidesIn(SceneObject& object, Vec2 offset) {
    // Home is read when SlidesIn is called, so place the object before that. A later move is lost
    // at the next entrance, which ends at the old home.
    OnShow(object, [home = object.LocalPosition(), offset](SceneObject& shown) {
        shown.SetLocalPosition(home + offset);
        tween::MoveLocalTo(shown, home, {.time = kEntranceTime, .ease = Ease::OutCubic, .realTime = true});
    });
}

// Needs `seconds` to be no less than `fade`, or the delay turns negative. With 1.8 and 0.4 the
// fade waits 1.4 seconds and ends at 1.8.
void ShowsFor(SceneObject& object, float seconds, float fade) {
    object.SetActive(false);
    object.Add<Group>().blocksPointer = false;
    object.Add<DestroyObject>(seconds);
    OnShow(object, [seconds, fade](SceneObject& shown) {
        auto& group = shown.Get<Group>();
        group.alpha = 1.0f;
        tween::Value(group, 1.0f, 0.0f, {&group, [&group](float alpha) { group.alpha = alpha; }},
                     {.time = fade, .delay = seconds - fade, .ease = Ease::Linear});
    });
}

}  // namespace morvane::scenes
