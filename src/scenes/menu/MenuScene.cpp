#include "scenes/menu/MenuScene.h"

#include "core/Constants.h"
#include "menus/hangar/Boosters.h"
#include "online/KESHPlayGameService.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/rewards/RewardPanels.h"
#include "ui/effects/EffPaths.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// A satellite's light crosses the hangar's sky, is a while out of sight, and comes round again.
constexpr std::array<Vec2, 3> kSatelliteCourse{{{-270, 215}, {270, 165}, {1350, 65}}};
constexpr float kSatelliteSpeed = 40;

void AddSatellite(SceneObject& canvas) {
    auto& satellite = skin::Icon(canvas, "satellite", "ui/sparkle", {}, 16).Object().Add<EffListMove>();
    satellite.arrPos.assign(kSatelliteCourse.begin(), kSatelliteCourse.end());
    satellite.mSpeed = kSatelliteSpeed;
}

SceneObject& AddHeader(MenuEventListener& menu, SceneObject& canvas) {
    const auto bar = skin::CurrencyBar(canvas, "canvasTop", true);
    menu.canvasTop = bar.object;
    menu.txtEnergy = bar.energy;
    menu.txtCounter = bar.countdown;
    menu.txtCoin = bar.gold;
    menu.txtCrystal = bar.crystals;
    menu.energyBtn = bar.addEnergy;
    menu.coinBtn = bar.addGold;
    menu.crystalBtn = bar.addCrystals;
    // The plus opens the shop's page; the counter's own icon says how else to come by more.
    const auto shortfall = [&menu](const Ref<Button>& counter, int type) {
        skin::Pressable(counter->Object().Find("icon")->Get<Image>()).clicked.Connect(&menu, [&menu, type] {
            menu.ShowRecommend(type);
        });
    };
    shortfall(menu.energyBtn, RewardedAdsType::ENERGY);
    shortfall(menu.coinBtn, RewardedAdsType::GOLD);
    shortfall(menu.crystalBtn, RewardedAdsType::CRYSTAL);
    return bar.object;
}

// The panels that other folders bring. Each builder fills the hub's fields for its panels.
void AddFeatures(MenuStage& stage) {
    AddRewardPanels(stage);
    AddOnlineGifts(stage);
    AddSocialLoading(stage);
}

}  // namespace

void BuildMenu(SceneObject& root) {
    // First, because the hub hands it the score as it wakes.
    root.AddChild("KESHPlayGameService").Add<KESHPlayGameService>();
    auto& menu = root.AddChild("MenuEventListener").Add<MenuEventListener>();
    menu.Object().Add<UIShowControl>();

    SceneObject& canvas = skin::Canvas(root, "Canvas");
    skin::Backdrop(canvas, "hangar/backdrop");
    skin::Ambience(canvas, "hangar_motes");
    AddSatellite(canvas);
    menu.showCanvas = skin::Group(canvas, "showCanvas");
    menu.LastCanvas = skin::Group(canvas, "LastCanvas");
    MenuStage stage{menu, *menu.LastCanvas, skin::Group(canvas, "pages"), AddHeader(menu, canvas),
                    skin::Group(canvas, "dialogs")};

    AddShowcase(stage);
    AddHubButtons(stage);
    AddPlayerInfo(stage);
    AddUpgradeScreen(stage);
    AddRankScreen(stage);
    AddMenuDialogs(stage);
    AddPromotions(stage);
    AddFeatures(stage);
}

}  // namespace morvane::scenes
