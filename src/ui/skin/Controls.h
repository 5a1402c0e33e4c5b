#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Toggle.h"
#include "ui/skin/Basics.h"

namespace morvane::skin {

inline constexpr Vec2 kButtonSize{150.0f, 52.0f};

// Amber, for the one main action. A caption's size follows its button's height.
morvane::Button& PrimaryButton(SceneObject& parent, std::string name, std::string_view caption, Vec2 at = {},
                               Vec2 size = kButtonSize);
// Blue, unless given another face: "ui/button_green" claims, "ui/button_red" gives up.
morvane::Button& Button(SceneObject& parent, std::string name, std::string_view caption, Vec2 at = {},
                        Vec2 size = kButtonSize, Sprite face = "ui/button_blue");
// An icon before its caption: "ui/gold" or "ui/crystal" before a price, "ui/video" before "FREE".
morvane::Button& PriceButton(SceneObject& parent, std::string name, Sprite icon, std::string_view price,
                             Vec2 at = {}, Vec2 size = kButtonSize, Sprite face = "ui/button_green");
// A round button with a glyph, such as "ui/settings".
morvane::Button& IconButton(SceneObject& parent, std::string name, Sprite glyph, Vec2 at = {},
                            float side = 48.0f, Sprite face = "ui/round_blue");
// A feature's tile, 60 square, with its caption beneath.
morvane::Button& TileButton(SceneObject& parent, std::string name, Sprite icon, std::string_view caption,
                            Vec2 at = {});
// Makes a picture, a panel or a row pressable.
morvane::Button& Pressable(Image& image);

// The parts of any of these buttons.
Image& Face(const morvane::Button& button);
Text& Caption(const morvane::Button& button);
Image& IconOf(const morvane::Button& button);

// A row of tabs, named `name` followed by 0, 1, ... The pressed one lights up (see TabBar).
std::vector<Ref<morvane::Button>> Tabs(SceneObject& parent, std::string name,
                                       std::initializer_list<std::string_view> captions, Vec2 at,
                                       float width);

// A switch, 72 wide.
morvane::Toggle& Toggle(SceneObject& parent, std::string name, Vec2 at = {});
InputField& Input(SceneObject& parent, std::string name, std::string_view placeholder, Vec2 at = {},
                  float width = 300.0f);

// A trough with a fill; set the returned image's `fill`.
Image& Bar(SceneObject& parent, std::string name, Vec2 at, Vec2 size, Sprite fill = "ui/fill_blue");

// A red dot with room for a count, on the top right corner of `parent`. The dot is the text's own object.
Text& Badge(SceneObject& parent, std::string name, std::string_view count = "", Sprite dot = "ui/badge");

// An icon and an amount on a dark pill.
Text& Counter(SceneObject& parent, std::string name, Sprite icon, Vec2 at = {}, float width = 130.0f);

// Energy, gold and crystals along the top of the screen, down to y 344.
struct CurrencyBarParts {
    SceneObject& object;
    Text& energy;
    Text& countdown;  // To the next point of energy; starts hidden.
    Text& gold;
    Text& crystals;
    // The three counters as buttons with a plus; empty unless asked for.
    Ref<morvane::Button> addEnergy, addGold, addCrystals;
};
CurrencyBarParts CurrencyBar(SceneObject& parent, std::string name, bool withButtons = false);

}  // namespace morvane::skin
