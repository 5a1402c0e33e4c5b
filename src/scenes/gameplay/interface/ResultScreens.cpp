/*
 * Builds the two dialogs that end a battle and hands each to the battle's controller and endings.
 * Both start from ResultDialog and AddResult, which put a WinControl on the dialog and fill its
 * score, reward and advert fields; AddWinScreen and AddLoseScreen then fill the ones that differ.
 * Figures start as empty labels, to be written later through the references that WinControl holds.
 * The stage's popup layer, controller, endings and header must be set before AddResultScreens
 * runs, as it reads through all of them.
 */
#include "scenes/gameplay/interface/BattleInterface.h"

#include <fmt/core.h>

#include "battle/BattleMode.h"
#include "battle/CameraControl.h"
#include "battle/GamePlayEventListener.h"
#include "battle/UITextControl.h"
#include "battle/effects/SoundCue.h"
#include "battle/results/KESHAdsRewards.h"
#include "battle/results/PopupLoseControl.h"
#include "battle/results/PopupWinControl.h"
#include "battle/results/StarCollect.h"
#include "battle/results/WinControl.h"
#include "craft/MyPlaneController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Slider.h"
#include "scenes/gameplay/interface/RatingPrompt.h"
#include "scenes/gameplay/interface/RetryCost.h"
#include "scenes/shared/Entrances.h"
#include "scenes/shared/FleetPictures.h"
#include "ui/effects/EffEntrances.h"
#include "ui/effects/EffLoops.h"
#include "ui/effects/EffPaths.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr Vec2 kFrameSize{432, 680};
// Shared by both dialogs, which have no footer to lay out their buttons.
constexpr float kButtonsY = -288.0f;
constexpr Vec2 kHomePlace{-160, kButtonsY};

// `screen` is asked to offer its rating prompt once the stars have been seen.
void AddStars(BattleStage& stage, SceneObject& parent, Vec2 at, Ref<WinControl> screen) {
    SceneObject& panel = skin::Group(parent, "starPanel", at);
    skin::Halo(panel, {}, 300);
    auto& stars = panel.Add<PopupWinControl>();
    for (std::size_t i = 0; i < stars.star.size(); ++i) {
        // With three stars, i = 0, 1, 2 gives side = -1, 0, 1, so the sockets stand at x = -96, 0
        // and 96. The outer two sit 16 lower, turn by 14 either way and are smaller. Whole numbers
        // this small are exact in a float, so side == 0 picks out the middle one.
        const float side = static_cast<float>(i) - 1.0f;
        SceneObject& socket =
            skin::Icon(panel, "socket", "icons/star_big_empty", {side * 96, side == 0 ? 8 : -8}, 96).Object();
        socket.SetLocalRotation(side * -14);
        socket.SetScale(side == 0 ? 1.05f : 0.85f);

        // The full star is a child of its socket and takes on the socket's tilt and scale. It is
        // hidden by itself, so that the empty socket shows until the star is won.
        stars.star[i] =
            skin::Hidden(skin::Icon(socket, fmt::format("star{}", i + 1), "icons/star_big", {}, 96));
        PopsIn(*stars.star[i], 2.6f);
        // The burst hangs on the socket, so hiding the star doesn't hide it too.
        stars.fxStar[i] = skin::Burst(socket, "fxStar", "star_burst");
        stars.star[i]->Add<SoundCue>("star");
        stars.star[i]->Add<StarCollect>().cameraObject = stage.camera;
    }
    // The callback keeps its own copy of `screen`. With nullptr, closing only shrinks the panel to
    // 0.92; with a result screen it also asks for the rating. AddResultScreens fills in
    // popupRateGame after this panel is built, so the state shouldn't play before that.
    panel.Add<Animator>().AddState("PopupWinOpen").AddState("PopupWinClose", [screen](SceneObject& shown) {
        tween::ScaleTo(shown, 0.92f, {.time = 0.4f});
        if (screen) screen->ShowRateGame();
    });
}

// Wells 124 wide at x = -132, 0 and 132 leave gaps of 8 and span 388, the width of the card plate
// below them. Only the label of the value is returned, since the caption never changes.
Text& Figure(SceneObject& frame, std::string name, Sprite icon, std::string_view caption, float x,
             Color color) {
    SceneObject& well = skin::Panel(frame, "figure", {x, 62}, {124, 68}, "ui/panel_dark");
    skin::Label(well, "caption", caption, {0, 19}, {.size = 15, .color = skin::kMuted});
    skin::Icon(well, "icon", icon, {-39, -10}, 30);
    return skin::Label(well, std::move(name), "", {16, -10}, {.size = 24, .color = color, .width = 78});
}

void AddFigures(WinControl& result, SceneObject& frame) {
    skin::Label(frame, "scoreCaption", "SCORE", {0, 186}, {.size = 16, .color = skin::kMuted});
    result.txtScore = skin::Label(frame, "txtScore", "", {0, 156}, {.size = 44});
    // The caption is aligned right and the figure left, 10 apart, so a longer score grows away
    // from its caption.
    skin::Label(frame, "bestCaption", "TOTAL BEST", {6, 117},
                {.size = 16, .color = skin::kMuted, .align = Align::Right});
    result.txtBestScore = skin::Label(frame, "txtBestScore", "", {16, 117},
                                      {.size = 18, .color = skin::kCyan, .align = Align::Left});

    result.txtGold = Figure(frame, "txtGold", "ui/gold", "GOLD", -132, skin::kGold);
    result.txtCrystal = Figure(frame, "txtCrystal", "ui/crystal", "CRYSTALS", 0, skin::kText);
    result.txtKill = Figure(frame, "txtKill", "ui/skull", "DESTROYED", 132, skin::kText);
}

void AddAdvertOffer(WinControl& result, SceneObject& frame) {
    SceneObject& scale = skin::Picture(frame, "rewardMeter", "ui/meter", {0, -146}).Object();
    float x = -120;
    // The zones run from x = -120 in steps of 60, which puts x4 in the middle at 0. These are
    // plain labels, and no reference to them is handed to the meter.
    for (const char* multiplier : {"x2", "x3", "x4", "x3", "x2"}) {
        skin::Label(scale, "zone", multiplier, {x, 0}, {.size = 17});
        x += 60;
    }
    auto& meter = scale.Add<KESHAdsRewards>();
    meter.mSlider = scale.Add<Slider>();
    // Were the needle draggable, the player could simply pick the multiplier.
    meter.mSlider->draggable = false;
    SceneObject& needle = skin::Group(scale, "needle");
    skin::Icon(needle, "arrow", "ui/arrow_down", {0, 22}, 28);
    meter.mSlider->SetParts(needle);

    result.btnAdsX2 =
        skin::PriceButton(frame, "btnAdsX2", "ui/video", "CLAIM", {0, -198}, {220, 54}, "ui/button_blue");
    // The caption moves 8 to the left to make room for the multiplier, which sits on the button
    // but belongs to the meter.
    skin::Caption(*result.btnAdsX2).Object().SetLocalPosition({-8, 1});
    meter.mTextXAds = skin::Label(result.btnAdsX2->Object(), "mTextXAds", "", {66, 1}, {.size = 32});
}

// What the two screens have in common.
WinControl& AddResult(const skin::DialogParts& dialog) {
    // On the lose screen the card, next level, tutorial and rating fields stay as WinControl
    // starts them, since they are filled for the win dialog only.
    auto& result = dialog.object.Add<WinControl>();
    AddFigures(result, dialog.frame);
    AddAdvertOffer(result, dialog.frame);

    auto& exit = dialog.frame.Add<Animator>();
    exit.AddState("leave", [](SceneObject& frame) { tween::ScaleTo(frame, 0.85f, {.time = 0.4f}); });
    // Switched off at first, so that the shrink to 0.85 waits until the screen is left.
    exit.SetEnabled(false);
    result.animResult = exit;
    return result;
}

skin::DialogParts ResultDialog(BattleStage& stage, std::string name, std::string_view title) {
    return skin::Dialog(*stage.popupLayer, std::move(name), title,
                        {.size = kFrameSize, .close = skin::Close::None, .footer = false});
}

// A sparkle that runs round the rim of a plate.
void AddGlint(SceneObject& plate) {
    // The plate must have its final size by now. The card of 388 by 116 gives a corner of (191,
    // 55), and the points run top left, top right, bottom right, bottom left: a lap of 984 units.
    const Vec2 corner = plate.Get<Rect>().Size() / 2.0f - 3.0f;
    SceneObject& glint = skin::Icon(plate, "glint", "ui/sparkle", {}, 28).Object();
    auto& round = glint.Add<EffSquareMove>();
    round.arrPos = {{-corner.x, corner.y}, corner, {corner.x, -corner.y}, -corner};
    round.mSpeed = 260.0f;
    glint.Add<EffRotatedRT>().mTimes = 1.5f;
}

void AddCard(WinControl& result, SceneObject& frame) {
    SceneObject& card = skin::Panel(frame, "card", {0, -40}, {388, 116}, "ui/panel_gold");
    skin::Halo(card, {-126, 0}, 150);
    AddGlint(card);
    result.imgCardDrop = skin::Picture(card, "imgCardDrop", {}, {-126, 0}, {72, 96});
    // Hidden apart from the card: showing the card brings up its plate, name and count, but the
    // picture has to be shown by itself.
    PopsIn(skin::Hidden(*result.imgCardDrop));
    result.txtNameCard =
        skin::Label(card, "txtNameCard", "", {-72, 0},
                    {.size = 24, .color = skin::kGold, .align = Align::Left, .width = 170, .lines = 2});
    skin::Label(card, "times", "x", {122, -3}, {.size = 26, .align = Align::Right});
    result.txtNumberCard =
        skin::Label(card, "txtNumberCard", "", {125, 0}, {.size = 38, .align = Align::Left});
    result.card = skin::Hidden(card);
    result.listSpriteCard = CraftCards();
}

SceneObject& AddWinScreen(BattleStage& stage) {
    const auto dialog = ResultDialog(stage, "winResult", "VICTORY");
    dialog.title.color = skin::kGold;
    // This comes before the stars, which need the WinControl as the screen to ask for the rating.
    WinControl& result = AddResult(dialog);
    AddStars(stage, dialog.frame, {0, 254}, result);
    AddCard(result, dialog.frame);

    result.btnRetry = skin::Button(dialog.frame, "btnRetry", "RETRY", {-52, kButtonsY}, {124, 56});
    ShowRetryCost(*result.btnRetry);
    result.btnNextLevel =
        skin::PrimaryButton(dialog.frame, "btnNextLevel", "NEXT", {108, kButtonsY}, {172, 56});

    // A due tutorial waits in the hangar: everything dims but the way home.
    Image& dark = skin::Picture(dialog.frame, "panelDark", {}, {}, kScreenSize * 2.0f);
    // Later children are drawn over earlier ones, so the veil has to come after the other buttons
    // but before btnHome and the hand. At twice the screen's size it still covers everything while
    // the frame shrinks.
    dark.color = skin::kDim.WithAlpha(0.45f);
    result.panelDark = skin::Hidden(dark);
    result.btnHome = skin::IconButton(dialog.frame, "btnHome", "ui/home", kHomePlace, 58);
    result.arrowTutorial =
        skin::Hidden(dialog.frame.AddChild("arrowTutorial", kHomePlace).Add<Rig>("tutorial_hand", "tap"));

    // Hung on the dialog, not on the frame, so the confetti doesn't shrink when the frame leaves.
    skin::Ambience(dialog.object, "confetti");
    dialog.object.Add<SoundCue>("reward");
    return dialog.object;
}

// The tip stands on the lose frame, where the win screen has its card, but its reference and both
// click handlers belong to the header's UITextControl. The header therefore has to exist before
// the lose screen is built.
void AddUpgradeTip(UITextControl& header, SceneObject& frame) {
    SceneObject& tip = skin::Panel(frame, "panelTipUpgrade", {0, -40}, {388, 116});
    header.panelTipUpgrade = tip;
    skin::Icon(tip, "icon", "icons/upgrade", {-138, 0}, 80);
    skin::Label(tip, "advice", "A stronger craft goes further.", {28, 29}, {.size = 18, .width = 230});
    skin::Button(tip, "goUpgrade", "UPGRADE", {28, -18}, {170, 48}, "ui/button_green")
        .clicked.Connect(&header, &UITextControl::GoUpgrade);
    skin::IconButton(tip, "closeTipUpgrade", "ui/close", {168, 32}, 44, "ui/round_dark")
        .clicked.Connect(&header, &UITextControl::CloseTipUpgrade);
}

SceneObject& AddLoseScreen(BattleStage& stage) {
    const auto dialog = ResultDialog(stage, "loseResult", "DEFEAT");
    dialog.title.color = skin::kRed;
    skin::Icon(dialog.frame, "glow", "ui/glow", {0, 254}, 220).color = skin::kRed.WithAlpha(0.5f);
    // The group holds the place and the skull sits at zero within it, so whatever EffDialog does
    // to the skull is relative to the emblem.
    skin::Icon(skin::Group(dialog.frame, "emblem", {0, 254}), "skull", "ui/skull", {}, 92)
        .Object()
        .Add<EffDialog>();

    WinControl& result = AddResult(dialog);
    dialog.object.Add<PopupLoseControl>();
    AddUpgradeTip(*stage.header, dialog.frame);
    result.btnHome = skin::IconButton(dialog.frame, "btnHome", "ui/home", kHomePlace, 58);
    // This button spans x = -114 to 194, the same stretch that RETRY (-114 to 10) and NEXT (22 to
    // 194) share on the win screen.
    result.btnRetry = skin::PrimaryButton(dialog.frame, "btnRetry", "RETRY", {40, kButtonsY}, {308, 56});
    ShowRetryCost(*result.btnRetry);
    return dialog.object;
}

}  // namespace

void AddResultScreens(BattleStage& stage) {
    // The chain runs from the right, so endings and controller both end up referring to the same
    // dialog.
    stage.controller->winPopup = stage.endings->winResult = AddWinScreen(stage);
    stage.controller->losePopup = stage.endings->loseResult = AddLoseScreen(stage);
    // The prompt becomes a sibling of the win dialog, so hiding or scaling the dialog leaves it
    // alone.
    stage.endings->winResult->Get<WinControl>().popupRateGame =
        AddRatingPrompt(*stage.endings->winResult->Parent());
    // The tutorial ends without a result screen, so its stars are won under the banner.
    if (IsTutorialLevel()) AddStars(stage, *stage.endings->missionComplete, {0, 160}, nullptr);
}

}  // namespace morvane::scenes
