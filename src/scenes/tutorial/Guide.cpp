/*
 * Builds the two figures that tutorials share: an officer with a speech box, and a gesturing hand.
 * AddGuide works out the box's height from the line count, stands the officer on its upper edge
 * and returns the box and its text for the caller to extend. The movements run in real time, so
 * they go on while a hint has stopped the game.
 */
#include "scenes/tutorial/Guide.h"

#include "battle/effects/SoundCue.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "scenes/shared/Entrances.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr float kBoxWidth = 448.0f;
constexpr float kMargin = 22.0f;
constexpr float kTextSize = 22.0f;
constexpr float kLineHeight = 27.0f;
constexpr Vec2 kBustSize{136.0f, 170.0f};
constexpr float kBustX = -140.0f;

void Unfolds(SceneObject& box) {
    box.Add<Animator>().AddState("enter", [](SceneObject& shown) {
        shown.SetScale(0.85f);
        tween::ScaleTo(shown, 1.0f, {.time = 0.25f, .ease = Ease::OutBack, .realTime = true});
    });
}

}  // namespace

GuideParts AddGuide(SceneObject& parent, float y, std::string_view words, int lines, float footer) {
    // Three lines without a footer give 27 * 3 + 2 * 22 = 125. The officer's centre is then at
    // (125 + 170) / 2 - 8 = 139.5, so her foot reaches 8 units below the box's top edge.
    const float height = kLineHeight * static_cast<float>(lines) + 2 * kMargin + footer;
    SceneObject& guide = skin::Group(parent, "guide", {0, y});
    guide.Add<SoundCue>("hint");

    // Her foot is tucked behind the box.
    const Vec2 bustAt{kBustX, (height + kBustSize.y) / 2 - 8};
    SceneObject& bust = skin::Group(guide, "officer", bustAt);
    skin::Icon(bust, "glow", "ui/glow", {0, 10}, 240).color = skin::kBlue.WithAlpha(0.5f);
    skin::Picture(bust, "bust", "ui/guide", {}, kBustSize);
    SlidesIn(bust, {-200, 0});

    // Created after the officer, so that it covers her foot.
    SceneObject& box = skin::Picture(guide, "speech", "ui/bubble", {}, {kBoxWidth, height}).Object();
    Unfolds(box);
    // Raising the words by half the footer centres them in the space above it.
    return {box, skin::Label(box, "words", words, {0, footer / 2},
                             {.size = kTextSize, .width = kBoxWidth - 2 * kMargin, .lines = lines})};
}

SceneObject& AddHand(SceneObject& parent, std::string name, std::string_view gesture) {
    SceneObject& hand = parent.AddChild(std::move(name));
    hand.Add<Rig>("tutorial_hand", gesture).realTime = true;
    return hand;
}

}  // namespace morvane::scenes
