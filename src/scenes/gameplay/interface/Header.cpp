/*
 * Builds the strip at the top of the battle screen, with its bars, score, gold and pause button,
 * and the two full-screen pictures for damage. The widgets are handed to the stage's hud, header,
 * controller and pools, which must already exist. Texts that change start empty and are filled
 * through those handles.
 */
#include "scenes/gameplay/interface/BattleInterface.h"

#include "battle/BattleMode.h"
#include "battle/GamePlayEventListener.h"
#include "battle/UITextControl.h"
#include "battle/pools/GameManager.h"
#include "scenes/shared/Entrances.h"
#include "ui/effects/EffEntrances.h"
#include "ui/effects/EffLoops.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// The header drops into place from above the screen when the battle's intro shows it.
constexpr Vec2 kHeaderRise{0, 100};
constexpr float kHeaderDrop = 0.6f;

// Both pictures cover the whole screen and belong to the banner layer, not to the header, so they
// don't move with its entrance.
void AddDamageFlashes(BattleStage& stage) {
    Image& hurt = skin::Picture(*stage.bannerLayer, "effectHPLost", "ui/vignette", {}, kScreenSize);
    hurt.color = skin::kRed.WithAlpha(0.6f);
    ShowsFor(hurt.Object(), 0.4f, 0.3f);
    stage.hud.effectHPLost = hurt.Object();

    stage.hud.crackView =
        skin::Picture(*stage.bannerLayer, "crackView", "fx/crack", {}, kScreenSize).Object();
    ShowsFor(*stage.hud.crackView, 1.8f, 1.2f);
}

// A level has room for only one of its two labels.
void AddLevelLabels(UITextControl& header, SceneObject& top) {
    header.mLv = skin::Label(top, "mLv", "", {-227, 20}, {.size = 22, .align = Align::Left});

    SceneObject& mode = skin::Group(top, "levelLabel", {-160, 17});
    header.levelTxt = skin::Label(mode, "levelTxt", "", {}, {.size = 22, .align = Align::Left, .width = 110});
    header.levelTxt->Object().Get<Rect>().SetPivot(anchor::kCentre);
    skin::Icon(mode, "icon", "ui/skull", {}, 26);
    // The group switches its label and skull together, and only an endless battle shows them. mLv
    // stays active either way, so its text must be left empty there.
    mode.SetActive(IsEndlessBattle());
}

}  // namespace

void AddHeader(BattleStage& stage) {
    AddDamageFlashes(stage);

    SceneObject& top = skin::Group(*stage.hudLayer, "TopCanvas", {0, 360}, {480, 80});
    // The shade is taller than the header: centred at -10 and 100 high, it runs from 40 down to
    // -60, which is 20 below the header's lower edge.
    skin::Picture(top, "shade", "ui/fade", {0, -10}, {480, 100}).color = skin::kNavy.WithAlpha(0.85f);
    auto& entrance = top.Add<EffMoveRTDelay>();
    // The end is read from the group's own place and the start is derived from it, so this order
    // matters. Moving the group moves the whole entrance along.
    entrance.mPosEnd = top.LocalPosition();
    entrance.mPosBegin = entrance.mPosEnd + kHeaderRise;
    entrance.mTimeAction = kHeaderDrop;
    stage.controller->TopCanvas = top;

    // Pictures before texts, so that each kind is drawn in one go.
    Image& health = skin::Bar(top, "heathbBar", {-158, -6}, {140, 20}, "ui/fill_green");
    Image& shield = skin::Bar(top, "shieldBar", {-158, -25}, {140, 12});
    health.color = Color::Rgb(0xa8c8a8);  // shaded, for the figures that lie on it
    stage.hud.heathbBar = health.Object();
    stage.hud.shieldBar = shield.Object();

    SceneObject& purse = skin::Icon(top, "goldIcon", "ui/gold", {112, 16}, 26).Object();
    // The sign is a child of the gold icon, so its offset counts from there: (112, 16) plus (14,
    // -32) puts it at (126, -16) in the header.
    stage.pools->objX2Coin = skin::Hidden(skin::Icon(purse, "objX2Coin", "ui/double_gold", {14, -32}, 34));
    stage.pools->objX2Coin->Add<Rotate>();

    auto& pause = skin::IconButton(top, "btpause", "ui/pause", {209, 10}, 48, "ui/round_dark");
    pause.clicked.Connect(stage.controller.Get(), &GamePlayEventListener::ClickPause);

    UITextControl& header = *stage.header;
    AddLevelLabels(header, top);
    header.scoreTxt = skin::Label(top, "scoreTxt", "", {0, 17}, {.size = 28});
    header.hitTxt = skin::Label(top, "hitTxt", "", {0, -14}, {.color = skin::kAmber});
    header.mGoldGetInGame = skin::Label(top, "mGoldGetInGame", "", {128, 16},
                                        {.color = skin::kGold, .align = Align::Left, .width = 56});

    // The two figures grow away from the slash in the middle of the bar: this one ends 5 to its
    // left and the total starts 5 to its right, so neither runs into it, however many digits they
    // have.
    stage.hud.textHealth =
        skin::Label(top, "textHealth", "", {-163, -6}, {.size = 15, .align = Align::Right});
    skin::Label(top, "slash", "/", {-158, -6}, {.size = 15});
    stage.hud.txtTotalEnergy =
        skin::Label(top, "txtTotalEnergy", "", {-153, -6}, {.size = 15, .align = Align::Left});
}

}  // namespace morvane::scenes
