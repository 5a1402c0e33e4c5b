#pragma once

#include "rewards/Goods.h"
#include "ui/skin/Skin.h"

// What the reward panels share.
namespace morvane::scenes {

// The small icon of one piece of the goods.
Sprite PictureOf(const Goods& goods);

// A soft light, for behind something precious.
Image& AddGlow(SceneObject& parent, Vec2 at, float side, Color color);
// A tick and a word in green: "OWNED", "DONE".
SceneObject& AddDoneMark(SceneObject& parent, std::string name, std::string_view word, Vec2 at = {});
// Swells and shrinks for good, to ask for a press.
void Throbs(SceneObject& object);

}  // namespace morvane::scenes
