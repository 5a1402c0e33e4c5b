// The buttons around the craft view: one for every feature of the game.

#include "core/Constants.h"
#include "platform/animation/Tween.h"
#include "scenes/menu/MenuStage.h"
#include "scenes/tutorial/Translated.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// The two columns of tiles at the sides.
constexpr float kSideX = 202;
// One height per row for both sides, 82 apart: DAILY faces WHEEL at 232, GIFT faces REFILL at 150,
// and OFFER stands alone at 68.
constexpr std::array kSideY{232.0f, 150.0f, 68.0f};

// A countdown across the foot of a tile.
Text& Timer(Button& tile, std::string name) {
    Text& timer =
        skin::Label(tile.Object(), std::move(name), "", {0, -19}, {.size = 15, .color = skin::kGold});
    timer.style.outline = 3;  // It lies over a bright icon.
    return timer;
}

void AddCorners(MenuEventListener& menu, SceneObject& hub) {
    menu.btnInfo = skin::Pressable(skin::Picture(hub, "btnInfo", "ui/slot", {-kSideX, 306}, {60, 60}));
    // Stored first, because the avatar icon below takes its picture from here.
    menu.mS_Avatar_Default = "avatars/default";
    menu.mImgAvatar = skin::Icon(menu.btnInfo->Object(), "mImgAvatar", menu.mS_Avatar_Default, {}, 52);
    skin::Label(menu.btnInfo->Object(), "caption", "PILOT", {0, -26}, {.size = 15});
    menu.btnSetting = skin::IconButton(hub, "btnSetting", "ui/settings", {kSideX, 308}, 52);
}

void AddSideTiles(MenuStage& stage) {
    MenuEventListener& menu = stage.menu;
    // The tiles are split between the menu's fields and the stage's, and those get no click
    // handler here; REFILL is kept in no field and so has to be wired on the spot.
    menu.btnDailyShow =
        skin::TileButton(stage.hub, "btnDailyShow", "icons/daily", "DAILY", {-kSideX, kSideY[0]});
    stage.btnGift = skin::TileButton(stage.hub, "btnGift", "icons/gift", "GIFT", {-kSideX, kSideY[1]});
    menu.txtTimeGift = Timer(*stage.btnGift, "txtTimeGift");
    menu.btnLevelOffer =
        skin::TileButton(stage.hub, "btnLevelOffer", "icons/offer", "OFFER", {-kSideX, kSideY[2]});
    // The tiles have fixed places, so hiding this one moves no other.
    skin::Hidden(*menu.btnLevelOffer);

    menu.spinWheel = skin::TileButton(stage.hub, "spinWheel", "icons/wheel", "WHEEL", {kSideX, kSideY[0]});
    menu.txtTimeSpin = Timer(*menu.spinWheel, "txtTimeSpin");
    // The badge's text and the object that carries it are kept apart: one is for the number, the
    // other switches the badge as a whole.
    menu.txtIndexSpin = skin::Badge(menu.spinWheel->Object(), "iconTimeSpin");
    menu.iconTimeSpin = menu.txtIndexSpin->Object();
    skin::TileButton(stage.hub, "btnRefill", "icons/energy_2", "REFILL", {kSideX, kSideY[1]})
        .clicked.Connect(&menu, [&menu] { menu.ShowRecommend(RewardedAdsType::ENERGY); });
}

void AddPlayButtons(MenuEventListener& menu, SceneObject& hub) {
    constexpr float kY = -270;
    // The side buttons clear FIGHT by 8: their inner edges lie at 170 - 58 = 112, its own at 208 /
    // 2 = 104.
    constexpr Vec2 kSideSize{116, 64};
    // The return type is spelled out because a deduced one would drop the reference and return a
    // Button by value.
    const auto mode = [&](std::string name, Sprite icon, std::string_view caption, float x) -> Button& {
        Button& button = skin::Button(hub, std::move(name), "", {x, kY}, kSideSize);
        skin::Icon(button.Object(), "icon", icon, {0, 14}, 44);
        skin::Label(button.Object(), "mode", caption, {0, -17}, {.size = 19, .width = kSideSize.x - 12});
        return button;
    };
    menu.trialplay = mode("trialplay", "icons/endless", "ENDLESS", -170);
    // Finds the caption by the name that the lambda gave it, so both have to change together.
    Translated(menu.trialplay->Object().Find("mode")->Get<Text>(), TextId::Endless);
    mode("btnOnline", "icons/online", "ONLINE", 170)
        .clicked.Connect(&menu, &MenuEventListener::onClickOnline);

    // Larger than FIGHT and added before it, so the light shows round the button's edge; its alpha
    // swings between 0.15 and 0.6.
    Image& glow = skin::Picture(hub, "fightGlow", "ui/glow", {0, kY}, {340, 160});
    glow.color = skin::kAmber.WithAlpha(0.15f);
    glow.additive = true;
    tween::FadeTo(glow, 0.6f, {.time = 0.9f, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong});
    menu.fight = skin::PrimaryButton(hub, "fight", "FIGHT", {0, kY}, {208, 76});
    skin::Caption(*menu.fight).style.size = 42;
}

void AddBottomBar(MenuStage& stage) {
    MenuEventListener& menu = stage.menu;
    Image& shade = skin::Picture(stage.hub, "bottomShade", "ui/fade", {0, -340}, {kScreenSize.x, 120});
    shade.color = skin::kNavy;
    // Mirrors the picture top to bottom, which turns the fade's direction.
    shade.Object().SetScale({1, -1});

    SceneObject& bar = skin::Row(stage.hub, "bottomBar", {0, -349}, 18);
    menu.itemShop = skin::TileButton(bar, "itemShop", "icons/shop", "SHOP");
    menu.btnBox = skin::TileButton(bar, "btnBox", "icons/chest", "CHESTS");
    // The chest tile is the only one in the bar that is connected here.
    menu.btnBox->clicked.Connect(&menu, &MenuEventListener::ClickBox);
    stage.btnMarket = skin::TileButton(bar, "btnMarket", "icons/market", "MARKET");
    menu.btnDailyMission = skin::TileButton(bar, "btnDailyMission", "icons/missions", "MISSIONS");
    menu.achivementButton = skin::TileButton(bar, "achivementButton", "icons/achievements", "AWARDS");
    menu.indexNotification = skin::Badge(menu.achivementButton->Object(), "indexNotification");
    skin::Hidden(*menu.indexNotification);
    menu.btnLeaderbroad = skin::TileButton(bar, "btnLeaderbroad", "icons/leaderboard", "RANKING");
}

}  // namespace

void AddHubButtons(MenuStage& stage) {
    AddCorners(stage.menu, stage.hub);
    AddSideTiles(stage);
    AddBottomBar(stage);
    // Added after the bottom shade, since the two overlap: the shade reaches up to -340 + 60 =
    // -280 and FIGHT down to -270 - 38 = -308.
    AddPlayButtons(stage.menu, stage.hub);
}

}  // namespace morvane::scenes
