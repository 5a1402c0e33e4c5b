// The player-info panel, and the booster upgrade dialog that opens from it.

#include "menus/hangar/PanelInfo.h"
#include "menus/hangar/UIUpgradeItem.h"
#include "menus/hub/AutoPickRow.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "scenes/menu/MenuStage.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// The pictures for a booster's row, and the name given to its upgrade button.
struct BoosterLook {
    const char* icon;
    const char* upgradeButton;
};
// Runs parallel to kBoosterTypes, and one index serves both. AddBoosterDialog also takes entries
// 0, 1 and 2 as missile, support and shield, so a change of order must be made in both places. A
// type without an entry here would get null pointers.
constexpr std::array<BoosterLook, kBoosterTypes.size()> kLooks{{{"ui/missile", "iconUpgradeMissile"},
                                                                {"ui/crew", "iconUpgradeSupport"},
                                                                {"ui/shield", "iconUpgradeShield"}}};

constexpr skin::LabelStyle kValueName{.size = 16, .color = skin::kMuted, .align = Align::Left};

// Fills fields of two owners: the avatar and the VIP countdown belong to the menu, while the name,
// level, best score and VIP card belong to the info panel.
void AddProfile(MenuEventListener& menu, PanelInfo& info, SceneObject& body) {
    SceneObject& card = skin::Panel(body, "profile", {0, 208}, {416, 120}, "ui/panel_dark");
    SceneObject& slot = skin::Panel(card, "slot", {-148, 0}, {100, 100}, "ui/slot_highlight");
    menu.mImgAvatarDialog = skin::Icon(slot, "mImgAvatarDialog", menu.mS_Avatar_Default, {}, 88);
    info.namePlayer =
        skin::Label(card, "namePlayer", "", {-84, 34}, {.size = 28, .align = Align::Left, .width = 190});
    // Tags are switched off for the player's name; the card's other labels keep their style's
    // setting.
    info.namePlayer->style.tags = false;
    info.levelPlayer =
        skin::Label(card, "levelPlayer", "", {-84, 2}, {.color = skin::kCyan, .align = Align::Left});
    skin::Icon(card, "trophy", "ui/trophy", {-70, -32}, 30);
    info.bestScore = skin::Label(card, "bestScore", "", {-48, -32},
                                 {.size = 22, .color = skin::kGold, .align = Align::Left});

    info.vipCard = skin::Icon(card, "vipCard", "icons/vip", {158, 14}, 72).Object();
    // A child of the VIP card, so hiding the card hides the countdown with it.
    menu.timeCountVip = skin::Label(*info.vipCard, "timeCountVip", "", {0, -48},
                                    {.size = 15, .color = skin::kGold, .width = 92});
}

// Builds the row for one booster and stores its changing parts in info.boosters at the same index.
// The name and the value names are fixed text taken from the Booster; the level, stock and values
// start empty.
void AddBoosterRow(PanelInfo& info, SceneObject& list, std::size_t index) {
    const TypeUpgradeItem type = kBoosterTypes[index];
    const Booster& booster = Booster::Of(type);
    PanelInfo::BoosterRow& view = info.boosters[index];
    SceneObject& row = skin::ListRow(list, "booster", 112);

    SceneObject& slot = skin::Panel(row, "slot", {-160, 0}, {76, 76}, "ui/slot");
    skin::Icon(slot, "icon", kLooks[index].icon, {}, 58);
    view.total = skin::Label(skin::Picture(slot, "stock", "ui/pill", {0, -36}, {52, 30}).Object(), "total",
                             "", {}, {.size = 17, .color = skin::kGold, .width = 44});

    skin::Label(row, "name", booster.name, {-110, 34}, {.size = 22, .align = Align::Left});
    view.txtLevel = skin::Label(row, "txtLevel", "", {140, 34}, {.color = skin::kCyan, .width = 110});
    // All three lines get their labels, so that every txtIndex entry is filled, but an unused line
    // takes up no height. If only the middle name is empty, the lines stand at 8, -13 and -13, and
    // the third takes the place of the second.
    for (float y = 8; const std::size_t line : {0, 1, 2}) {
        skin::Label(row, "valueName", booster.valueNames[line], {-110, y}, kValueName);
        view.txtIndex[line] = skin::Label(row, "txtIndex", "", {20, y}, {.size = 18, .align = Align::Right});
        if (!booster.valueNames[line].empty()) y -= 21;
    }

    Button& upgrade =
        skin::Button(row, kLooks[index].upgradeButton, "UPGRADE", {140, -16}, {116, 48}, "ui/button_green");
    // The type is captured by value, since it is a local of this function, while the info panel is
    // captured by reference and is also the connection's receiver.
    upgrade.clicked.Connect(&info, [&info, type] { info.ShowUpgrade(type); });
    view.iconUpgrade = upgrade.Object();
    // Lies exactly where the upgrade button does. Neither is hidden here; the row's view keeps
    // both so that one can give way to the other.
    view.maxMark =
        skin::Label(row, "maxMark", "MAX", {140, -16}, {.size = 28, .color = skin::kGold}).Object();
}

// Makes one side of the comparison: title, icon and lines of name and value. AddBoosterDialog
// calls it for the present level and again for the next, so both cards keep the same layout.
UIUpgradeItem::LevelView AddLevelCard(SceneObject& card) {
    UIUpgradeItem::LevelView view;
    view.txtTitle = skin::Label(card, "txtTitle", "", {0, 98}, {.size = 18, .width = 156, .lines = 2});
    view.iconUpgrade = skin::Icon(card, "iconUpgrade", {}, {0, 28}, 72);
    for (std::size_t line = 0; line < view.txtInfo.size(); ++line) {
        // Lines stand 28 apart: -40, then -68, then -96. Names start at -72 and values end at 72,
        // which leaves 20 free at either side of a card 184 wide.
        const float y = -40 - 28 * static_cast<float>(line);
        view.txtInfo[line] = skin::Label(card, "txtInfo", "", {-72, y}, kValueName);
        view.txtIndex[line] = skin::Label(card, "txtIndex", "", {72, y}, {.align = Align::Right});
    }
    return view;
}

// Setting "isUpgrade" on the returned animator swells the card to 1.12 over 0.7 seconds, and
// clearing it brings the card back to full size in 0.3. OutBack overshoots a little before it
// settles.
Animator& SwellsOnUpgrade(SceneObject& card) {
    const auto scaleTo = [](float scale, float time) {
        // Captures by value, because the returned function outlives the call that made it and its
        // scale and time.
        return [=](SceneObject& object) {
            tween::ScaleTo(object, scale, {.time = time, .ease = Ease::OutBack});
        };
    };
    return card.Add<Animator>()
        .AddState("idle", scaleTo(1.0f, 0.3f))
        .AddState("upgrade", scaleTo(1.12f, 0.7f))
        .AddTransition({.from = "idle", .to = "upgrade", .ifSet = "isUpgrade"})
        .AddTransition({.from = "upgrade", .to = "idle", .ifClear = "isUpgrade"});
}

// Builds the dialog that compares a booster's present level with its next one, and returns its
// object for the caller to hand on. The close button is passed to UIUpgradeItem as btnCancel
// instead of being connected here.
SceneObject& AddBoosterDialog(SceneObject& dialogs) {
    auto dialog = skin::Dialog(dialogs, "panelUpgradeItem", "UPGRADE",
                               {.size = {456, 400}, .close = skin::Close::Wired});
    auto& item = dialog.object.Add<UIUpgradeItem>();
    item.btnCancel = dialog.close;
    item.iconMissile = kLooks[0].icon;
    item.iconSupport = kLooks[1].icon;
    item.iconShield = kLooks[2].icon;

    constexpr Vec2 kCardSize{184, 262};
    constexpr float kCardX = 114;
    item.now = AddLevelCard(skin::Panel(dialog.body, "now", {-kCardX, 0}, kCardSize, "ui/panel_dark"));
    SceneObject& next = skin::Panel(dialog.body, "bg1Upgrade", {kCardX, 0}, kCardSize, "ui/panel_gold");
    item.next = AddLevelCard(next);
    for (const auto& value : item.next.txtIndex) value->color = skin::kGreen;
    item.animUpgrade = SwellsOnUpgrade(next);
    skin::Picture(dialog.body, "arrow", "ui/arrow_next", {0, 28});
    // The bursts stand over the present icon, the arrow and the next icon. Their height of 28 is
    // the icon's height in AddLevelCard, so the two must move together.
    item.effect = {skin::Burst(dialog.body, "effect0", "star_burst", {-kCardX, 28}),
                   skin::Burst(dialog.body, "effect1", "star_burst", {0, 28}),
                   skin::Burst(dialog.body, "effect2", "upgrade_burst", {kCardX, 28})};

    item.btnUpgrade = skin::PriceButton(dialog.footer, "btnUpgradeItem", "ui/gold", "", {}, {200, 54});
    item.txtCost = skin::Caption(*item.btnUpgrade);
    item.coin = skin::IconOf(*item.btnUpgrade).Object();
    // Takes the coin's own position, so that either currency's icon can stand beside the price.
    item.crystal =
        skin::Icon(item.btnUpgrade->Object(), "crystal", "ui/crystal", item.coin->LocalPosition()).Object();
    return dialog.object;
}

}  // namespace

// Builds the info panel first and the upgrade dialog after it on the same layer, so that the
// dialog lies in front of the panel it opens from.
void AddPlayerInfo(MenuStage& stage) {
    // Both dialogs lie beneath the currency bar, so that a price can be read beside the balance.
    auto dialog =
        skin::Dialog(stage.pages, "panelInfo", "PILOT", {.size = {456, 660}, .close = skin::Close::Wired});
    dialog.frame.SetLocalPosition({0, -36});
    stage.menu.panelInfo = dialog.object;
    auto& info = dialog.object.Add<PanelInfo>();
    dialog.close->clicked.Connect(&info, &PanelInfo::ClosePopup);
    AddProfile(stage.menu, info, dialog.body);

    skin::Label(dialog.body, "boosters", "BOOSTERS", {0, 124}, {.color = skin::kMuted});
    ScrollView& list = skin::ScrollList(dialog.body, "boosterList", {0, -78}, {416, 360});
    list.Object().Add<AutoPickRow>();
    for (std::size_t index = 0; index < kBoosterTypes.size(); ++index)
        AddBoosterRow(info, *list.content, index);

    skin::PriceButton(dialog.footer, "btnInfoRanking", "ui/trophy", "RANKING", {}, {190, 52},
                      "ui/button_blue")
        .clicked.Connect(&info, &PanelInfo::runBtnInfo);
    // The same object goes to the menu and to the info panel, so both refer to one dialog.
    stage.menu.panelUpgradeItem = info.panelUpgrade = AddBoosterDialog(stage.pages);
}

}  // namespace morvane::scenes
