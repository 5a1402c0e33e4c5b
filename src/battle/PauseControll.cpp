/*
 * Runs the pause panel: OnStart wires the buttons and adapts the panel to the battle's mode, and
 * the click handlers resume, retry, leave or change a setting. Settings are written to
 * BattleSettings first, and the button pictures are then redrawn from what is stored there.
 * Switching the panel on and off also clears and sets Constants::isMoveMap.
 */
#include "battle/PauseControll.h"

#include <fmt/format.h>

#include "battle/BattleFlow.h"
#include "battle/BattleMode.h"
#include "battle/BattleSettings.h"
#include "battle/GamePlayEventListener.h"
#include "online/OnlineManager.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/Showing.h"
#include "ui/SoundController.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr float kOnlineButtonOffset = 100.0f;
// A run keeps no score or stars, and stores what it picks up at once; only a run that ends is counted as
// a battle played, for the missions and the achievements.
constexpr std::string_view kEndlessQuitWarning =
    "You keep the gold and crystals you picked up, but the run won't count as played.";

void SetFace(const Ref<Button>& button, Sprite sprite) {
    if (button) button->Object().Get<Image>().sprite = sprite;
}

}  // namespace

void PauseControll::OnStart() {
    // Buttons that are not assigned are skipped, so a panel may lack some of them.
    const auto bind = [this](const Ref<Button>& button, void (PauseControll::*handler)()) {
        if (button) button->clicked.Connect(this, handler);
    };
    bind(close, &PauseControll::closeClick);
    bind(retry, &PauseControll::retryClick);
    bind(quit, &PauseControll::quitClick);
    bind(yes, &PauseControll::yesClick);
    bind(sound, &PauseControll::soundClick);
    bind(vibration, &PauseControll::vibrationClick);
    bind(leftHand, &PauseControll::LeftHandActive);
    bind(rightHand, &PauseControll::RightHandActive);
    bind(controlType1, &PauseControll::ControlType1Click);
    bind(controlType2, &PauseControll::ControlType2Click);

    // Constants::controlType is a copy of the stored choice, as 1 or 2. ChooseControlType updates
    // both together, and a new writer has to do the same.
    Constants::controlType = BattleSettings::SecondControlType() ? 2 : 1;
    ShowSettings();

    if (IsOnlineMatch()) {
        // A match keeps no score or stars to lose; quitting it forfeits the bet.
        quitWarning->SetText(
            fmt::format("Your bet of {} gold will be lost.", OnlineManager::getInstance().beted));
        // With retry hidden, quit and resume are spread to x = -100 and x = 100, both at quit's
        // height, which keeps the pair centred on their parent's origin.
        retry->Object().SetActive(false);
        const float y = quit->Object().LocalPosition().y;
        quit->Object().SetLocalPosition({-kOnlineButtonOffset, y});
        resume->Object().SetLocalPosition({kOnlineButtonOffset, y});
    } else if (IsEndlessBattle()) {
        quitWarning->SetText(kEndlessQuitWarning);
    }
}

void PauseControll::OnEnable() {
    Constants::isMoveMap = false;
}

void PauseControll::OnDisable() {
    Constants::isMoveMap = true;
    // Closing the panel drops an open quit question too, so the next pause does not start with it.
    Hide(quitPanel);
}

void PauseControll::closeClick() {
    Object().SetActive(false);
    // Resumes only from a full stop; if time is already running at any other scale, closing just
    // hides the panel.
    if (Time::Scale() == 0.0f) ResumeBattle();
}

void PauseControll::retryClick() {
    // When the payment is refused nothing has changed yet: the panel stays open and the battle
    // stays as it was.
    if (!PayForRetry()) return;
    GamePlayEventListener::instance->RightCanvas->SetActive(false);
    Scenes::Load(StringManager::SCENE_GAMEPLAY);
    // This path does not go through ResumeBattle, so time and audio are restarted here; otherwise
    // the reloaded battle would keep the old time scale.
    Time::SetScale(1.0f);
    ResumeAudio();
    Object().SetActive(false);
}

// Only asks the question and holds the battle; yesClick does the leaving.
void PauseControll::quitClick() {
    quitPanel->SetActive(true);
    Audio::SetPaused(true);
    Constants::isGamePaused = true;
}

void PauseControll::yesClick() {
    LeaveBattle(StringManager::SCENE_MENU);
}

void PauseControll::soundClick() {
    if (SoundController::instance) SoundController::instance->mmmBtnSound();
    // Redrawn after the controller has handled the click, so the picture follows the value isAudio
    // has by then.
    ShowSettings();
}

void PauseControll::vibrationClick() {
    BattleSettings::SetVibration(!BattleSettings::Vibration());
    ShowSettings();
}

void PauseControll::LeftHandActive() {
    ChooseSide(true);
}

void PauseControll::RightHandActive() {
    ChooseSide(false);
}

void PauseControll::ControlType1Click() {
    ChooseControlType(false);
}

void PauseControll::ControlType2Click() {
    ChooseControlType(true);
}

void PauseControll::ChooseSide(bool left) {
    // Must be stored before PlaceItemPanel runs, because that reads the side back from
    // BattleSettings.
    BattleSettings::SetItemsOnLeft(left);
    PlaceItemPanel();
    ShowSettings();
}

void PauseControll::PlaceItemPanel() const {
    if (!panelControl) return;
    panelControl->SetParent(BattleSettings::ItemsOnLeft() ? *leftPos : *rightPos);
    // Zeroed after the change of parent, so that the panel sits exactly on its new anchor.
    panelControl->SetLocalPosition(Vec2(0.0f));
}

void PauseControll::ChooseControlType(bool second) {
    BattleSettings::SetSecondControlType(second);
    Constants::controlType = second ? 2 : 1;
    ShowSettings();
}

// Redraws every setting, not just the changed one, so each handler can end with the same call. In
// each pair exactly one button looks active. With no SoundController the sound counts as off.
void PauseControll::ShowSettings() {
    SetFace(sound, SoundController::instance && SoundController::instance->isAudio ? soundOn : soundOff);
    SetFace(vibration, BattleSettings::Vibration() ? soundOn : soundOff);

    const bool left = BattleSettings::ItemsOnLeft();
    SetFace(leftHand, left ? activeControl : notActiveControl);
    SetFace(rightHand, left ? notActiveControl : activeControl);

    const bool second = BattleSettings::SecondControlType();
    SetFace(controlType1, second ? controlDisable : controlEnable);
    SetFace(controlType2, second ? controlEnable : controlDisable);
}

}  // namespace morvane
