/*
 * Assembles the level selection scene around one SelectLevelControl. The helpers create widgets,
 * store the ones the control needs in its fields and connect clicks to its methods. The order of
 * building is also the order of drawing: map, controls, dialogs, then the header on top.
 */
#include "scenes/selectlevel/SelectLevelScene.h"

#include "menus/SelectLevelControl.h"
#include "platform/outside/Device.h"
#include "scenes/menu/SettingsDialog.h"

namespace morvane::scenes {
namespace {

void AddHeader(SelectLevelControl& map, SceneObject& canvas) {
    const auto bar = skin::CurrencyBar(canvas, "header");

    map.textEnergy = bar.energy;
    map.textCounter = bar.countdown;
    map.textCoin = bar.gold;
    map.textCrystal = bar.crystals;
}

void AddControls(SelectLevelControl& map, SceneObject& canvas) {
    constexpr float kY = 308;
    map.back = skin::IconButton(canvas, "back", "ui/back", {-206, kY}, 52);
    map.txtStarCollected = skin::Counter(canvas, "txtStarCollected", "ui/star", {104, kY}, 136);
    skin::IconButton(canvas, "btnSetting", "ui/settings", {206, kY}, 52)
        .clicked.Connect(&map, &SelectLevelControl::ClickSetting);
}

void AddSettings(SelectLevelControl& map, SceneObject& dialogs) {
    // A desktop has no games platform with views of its own, and nowhere to share to.
    const bool hasPlatformViews = Device::Platform() != DevicePlatform::Desktop;
    // The count includes the account row added below, which a desktop goes without.
    SettingsDialog settings(dialogs, hasPlatformViews ? 2 : 1);
    // Stored before the early return, so that the control has its settings panel on a desktop too.
    map.panelSetting = settings.dialog.object;
    if (!hasPlatformViews) return;

    SceneObject& views = skin::Row(settings.AddRow("platformRow", "ui/user", "ACCOUNT"), "views", {104, 0});
    // The three handlers are named without an ampersand, which C++ allows for static member
    // functions but not for ordinary ones.
    skin::IconButton(views, "btnRank", "ui/trophy").clicked.Connect(&map, SelectLevelControl::ShowRank);
    skin::IconButton(views, "btnAchievement", "ui/star")
        .clicked.Connect(&map, SelectLevelControl::ShowAchievement);
    skin::IconButton(views, "btnShare", "ui/share").clicked.Connect(&map, SelectLevelControl::ShowShare);
}

void AddNotEnoughEnergy(SelectLevelControl& map, SceneObject& dialogs) {
    auto dialog = skin::Dialog(dialogs, "popupNotEnough", "NOT ENOUGH ENERGY", {.size = {420, 290}});
    map.popupNotEnough = dialog.object;
    skin::Icon(dialog.body, "icon", "icons/energy_1", {0, 36}, 84);
    skin::Label(dialog.body, "note",
                "You need more energy for this level.\nA point comes back every 3 minutes.", {0, -44},
                {.size = 21, .width = 370, .lines = 2});
    // Handed to the control without a click handler, unlike the FIGHT button, which is connected
    // where it is built.
    map.okNotEnough = skin::PrimaryButton(dialog.footer, "okNotEnough", "OK");
}

}  // namespace

// The control has to exist first, since the helpers write into it. The dialogs share one group, so
// a new dialog added there stays above the map and below the header.
void BuildSelectLevel(SceneObject& root) {
    auto& map = root.AddChild("SelectLevelControl").Add<SelectLevelControl>();
    SceneObject& canvas = skin::Canvas(root, "Canvas");
    AddLevelMap(map, canvas);
    AddControls(map, canvas);
    SceneObject& dialogs = skin::Group(canvas, "dialogs");
    AddLevelPanel(map, dialogs);
    AddSettings(map, dialogs);
    AddNotEnoughEnergy(map, dialogs);
    // Above the dialogs, so that the energy can be read beside a level's cost.
    AddHeader(map, canvas);
}

}  // namespace morvane::scenes
