/*
 * Builds the pause panel, with its four rows of settings and three buttons, and the question that
 * is asked before quitting. The widgets are stored in PauseControll, and only the two ways back to
 * the battle are connected here. AddItemButtons has to run first, since this panel places the item
 * buttons it returns.
 */
#include "scenes/gameplay/interface/BattleInterface.h"

#include "battle/GamePlayEventListener.h"
#include "battle/PauseControll.h"
#include "battle/UITextControl.h"
#include "battle/results/SaveMeDone.h"
#include "scenes/gameplay/interface/RetryCost.h"
#include "scenes/tutorial/Translated.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

// Rows are 68 apart and 60 high, which leaves gaps of 8: indices 0 to 3 give heights of 112, 44,
// -24 and -92.
SceneObject& Setting(SceneObject& body, int index, Sprite icon, std::string_view caption) {
    SceneObject& row = skin::Panel(body, "setting", {0, 112 - 68 * index}, {392, 60}, "ui/row");
    skin::Icon(row, "icon", icon, {-166, 0}, 28);
    skin::Label(row, "caption", caption, {-142, 0}, {.align = Align::Left});
    return row;
}

Button& Switch(SceneObject& row, std::string name) {
    return skin::Pressable(skin::Picture(row, std::move(name), "ui/toggle_off", {140, 0}, {88, 44}));
}

// Index 0 is at x 48 and index 1 at 140, in line with the switches of the other rows. At a width
// of 88 the two are 4 apart.
Button& Choice(SceneObject& row, std::string name, std::string_view caption, int index) {
    return skin::Button(row, std::move(name), caption, {48 + 92 * index, 0}, {88, 44}, "ui/tab_off");
}

void AddQuitPanel(PauseControll& pause, SceneObject& layer) {
    auto dialog = skin::Dialog(layer, "quitPanel", "QUIT THE BATTLE?", {.size = {400, 220}});
    pause.quitWarning =
        skin::Label(dialog.body, "message", "The score and the stars of this battle will be lost.", {},
                    {.width = 340, .lines = 2});
    Translated(dialog.title, TextId::BackToMenu);
    pause.quitPanel = dialog.object;
    pause.yes = skin::Button(dialog.footer, "yes", "YES", {}, skin::kButtonSize, "ui/button_red");
    pause.no = skin::PrimaryButton(dialog.footer, "no", "NO");
}

}  // namespace

void AddPausePanel(BattleStage& stage, const ItemPanel& items) {
    auto dialog = skin::Dialog(*stage.popupLayer, "pausePanel", "PAUSE",
                               {.size = {432, 424}, .close = skin::Close::Wired});
    stage.controller->pausePanel = dialog.object;
    auto& pause = dialog.object.Add<PauseControll>();
    pause.close = dialog.close;

    pause.soundOn = "ui/toggle_on";
    pause.soundOff = "ui/toggle_off";
    pause.sound = Switch(Setting(dialog.body, 0, "ui/sound", "SOUND"), "sound");
    pause.vibration = Switch(Setting(dialog.body, 1, "ui/vibration", "VIBRATION"), "vibration");

    // PauseControll keeps two pairs of pictures for its choices, and both pairs get the same ones,
    // so a new look has to be set for both.
    pause.activeControl = pause.controlEnable = "ui/tab_on";
    pause.notActiveControl = pause.controlDisable = "ui/tab_off";
    SceneObject& side = Setting(dialog.body, 2, "ui/missile", "ITEMS");
    pause.leftHand = Choice(side, "leftHand", "LEFT", 0);
    pause.rightHand = Choice(side, "rightHand", "RIGHT", 1);
    SceneObject& type = Setting(dialog.body, 3, "ui/settings", "CONTROL");
    pause.controlType1 = Choice(type, "controlType1", "TYPE 1", 0);
    pause.controlType2 = Choice(type, "controlType2", "TYPE 2", 1);

    // Not in the footer, which would line them up: an online match moves them.
    constexpr Vec2 kSize{124, 54};
    // Buttons of 124 at steps of 134 leave gaps of 10. The row spans -196 to 196, which keeps 20
    // free on each side of the 432 wide frame.
    pause.quit = skin::Button(dialog.frame, "quit", "QUIT", {-134, -160}, kSize, "ui/button_red");
    pause.retry = skin::Button(dialog.frame, "retry", "RETRY", {0, -160}, kSize);
    pause.resume = skin::PrimaryButton(dialog.frame, "resume", "RESUME", {134, -160}, kSize);
    ShowRetryCost(*pause.retry);
    // This creates pause.no, so it must come before the connections below.
    AddQuitPanel(pause, *stage.popupLayer);
    // Either way back to the battle lifts the pause and puts the panel away.
    auto& resumer = dialog.object.Add<SaveMeDone>();
    pause.resume->clicked.Connect(&resumer, &SaveMeDone::ClickResume);
    pause.no->clicked.Connect(&resumer, &SaveMeDone::ClickResume);

    pause.panelControl = items.buttons;
    pause.leftPos = items.leftPos;
    pause.rightPos = items.rightPos;
    // Placing the panel needs the three fields set just above.
    pause.PlaceItemPanel();

    UITextControl& header = *stage.header;
    // The header gets the same two buttons and pictures, not copies of its own, so a change made
    // through either shows in both.
    header.leftHand = pause.leftHand;
    header.rightHand = pause.rightHand;
    header.activeControl = pause.activeControl;
    header.notActiveControl = pause.notActiveControl;
}

}  // namespace morvane::scenes
