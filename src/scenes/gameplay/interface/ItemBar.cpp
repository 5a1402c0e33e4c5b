/*
 * Builds the column of item buttons, with their cooldown masks, stock badges and the skill icons
 * above them. Everything that belongs to the column hangs under one panel, so moving the panel
 * between the two returned places changes sides in one step. The controller, header and hud get
 * the handles they need to update it.
 */
#include "scenes/gameplay/interface/BattleInterface.h"

#include <fmt/core.h>

#include "battle/GamePlayEventListener.h"
#include "battle/UITextControl.h"
#include "battle/effects/CraftWindow.h"
#include "craft/SkillRankController.h"
#include "scenes/tutorial/Translated.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// Both places use this distance from the middle, with the sign changed, and share the same height.
constexpr float kPanelX = 200.0f;
constexpr float kPanelY = -356.0f;
constexpr float kButtonSide = 60.0f;
constexpr float kPitch = 70.0f;

// Places count upwards from the bottom of the screen.
Vec2 Place(int index) {
    return {0.0f, kPitch * static_cast<float>(index)};
}

Button& ItemButton(SceneObject& panel, std::string name, Sprite icon, int place) {
    Button& button =
        skin::IconButton(panel, std::move(name), icon, Place(place), kButtonSide, "ui/round_dark");
    skin::IconOf(button).Object().SetScale(1.25f);
    button.Object().Add<CraftWindow>();
    return button;
}

Image& CooldownMask(SceneObject& button, std::string name) {
    // The mask is 4 smaller than the button, which leaves a rim of 2 all round.
    Image& mask = skin::Icon(button, std::move(name), "ui/circle", {}, kButtonSide - 4);
    mask.color = skin::kNavy.WithAlpha(0.75f);
    mask.fillMode = Image::FillMode::Anticlockwise;
    skin::Hidden(mask);
    return mask;
}

Text& Stock(const Button& button, std::string name) {
    Text& count = skin::Badge(button.Object(), std::move(name), "", "ui/badge_amber");
    auto& badge = count.Object().Get<Rect>();
    badge.SetAnchor(anchor::kBottomRight);
    badge.SetSize({28, 24});
    count.Object().SetLocalPosition({-8, 9});
    return count;
}

void AddSkills(CraftHud& hud, SceneObject& panel) {
    for (std::size_t type = 0; type < CraftHud::kSkills; ++type) {
        // This relies on the order of SkillType: the values from ROCKET on become buttons, while
        // those before it are plain icons and leave their skillButtons entry unset.
        const bool manual = type >= static_cast<std::size_t>(SkillType::ROCKET);
        // All skills share place 3 and start hidden, so showing two at once would stack them.
        Image& icon = skin::Icon(panel, manual ? "skillButton" : "skillIcon",
                                 fmt::format("ui/skill_{}", type), Place(3), kButtonSide);
        if (manual) {
            hud.skillButtons[type] = skin::Pressable(icon);
        } else {
            icon.Object().SetScale(0.75f);
        }
        icon.Object().Add<CraftWindow>();
        hud.skillCooldowns[type] = CooldownMask(icon.Object(), "cooldown");
        hud.skillIcons[type] = skin::Hidden(icon);
    }
}

}  // namespace

ItemPanel AddItemButtons(BattleStage& stage) {
    GamePlayEventListener& controller = *stage.controller;
    SceneObject& area = skin::Group(*stage.hudLayer, "RightCanvas", {}, kScreenSize);
    controller.RightCanvas = area;

    SceneObject& left = skin::Group(area, "leftPos", {-kPanelX, kPanelY});
    SceneObject& right = skin::Group(area, "rightPos", {kPanelX, kPanelY});
    SceneObject& panel = skin::Group(left, "panelControl");

    controller.rocket = ItemButton(panel, "rocket", "ui/missile", 2);
    controller.support = ItemButton(panel, "support", "ui/crew", 1);
    controller.shield = ItemButton(panel, "shield", "ui/shield", 0);
    // The mask numbers don't follow the places: mask3 belongs to the rocket, mask1 to the support
    // and mask2 to the shield.
    controller.mask3 = CooldownMask(controller.rocket->Object(), "mask3");
    controller.mask1 = CooldownMask(controller.support->Object(), "mask1");
    controller.mask2 = CooldownMask(controller.shield->Object(), "mask2");
    stage.header->rocketTxt = Stock(*controller.rocket, "rocketTxt");
    stage.header->supportTxt = Stock(*controller.support, "supportTxt");
    stage.header->shieldTxt = Stock(*controller.shield, "shieldTxt");
    AddSkills(stage.hud, panel);

    // This button hangs on the hud layer and not on RightCanvas, so switching that area off leaves
    // it alone.
    controller.btnSkipTutorial =
        skin::Button(*stage.hudLayer, "btnSkipTutorial", "SKIP", {174, 366}, {112, 46});
    Translated(skin::Caption(*controller.btnSkipTutorial), TextId::Skip);
    skin::Hidden(*controller.btnSkipTutorial);
    return {panel, left, right};
}

}  // namespace morvane::scenes
