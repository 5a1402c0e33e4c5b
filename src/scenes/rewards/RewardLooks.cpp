/*
 * Turns goods into icon names, and adds the small decorations that reward scenes share: a soft
 * glow, a green tick with its word, and an endless throb.
 */
#include "scenes/rewards/RewardLooks.h"

#include "platform/animation/Tween.h"
#include "scenes/shared/FleetPictures.h"

namespace morvane::scenes {

// The craft index is read for Cards and Craft alone. Nothing, and a value outside the enum, both
// end at the picture below the switch.
Sprite PictureOf(const Goods& goods) {
    switch (goods.kind) {
        case Good::Gold: return "ui/gold";
        case Good::Crystals: return "ui/crystal";
        case Good::Energy: return "ui/energy";
        case Good::Missiles: return "ui/missile";
        case Good::Crews: return "ui/crew";
        case Good::Shields: return "ui/shield";
        case Good::DoubleGold: return "ui/double_gold";
        case Good::Cards: return CraftCard(goods.craft);
        case Good::Craft: return CraftPicture(goods.craft);
        case Good::Nothing: break;
    }
    return "icons/nothing";
}

// The alpha of the colour passed in is replaced by 0.45, so a caller cannot set the strength.
Image& AddGlow(SceneObject& parent, Vec2 at, float side, Color color) {
    Image& glow = skin::Icon(parent, "glow", "ui/glow", at, side);
    glow.color = color.WithAlpha(0.45f);
    glow.additive = true;
    return glow;
}

SceneObject& AddDoneMark(SceneObject& parent, std::string name, std::string_view word, Vec2 at) {
    SceneObject& mark = skin::Group(parent, std::move(name), at, {120, 44});
    // The tick covers x from -55 to -25, just left of the word's start at -22.
    skin::Icon(mark, "tick", "ui/tick", {-40, 0}, 30);
    skin::Label(mark, "word", word, {-22, 0}, {.color = skin::kGreen, .align = Align::Left, .width = 80});
    return mark;
}

void Throbs(SceneObject& object) {
    tween::ScaleTo(object, 1.07f, {.time = 0.5f, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong});
}

}  // namespace morvane::scenes
