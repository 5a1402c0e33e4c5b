/*
 * Runs the title screen from its intro to the loading of the menu. The start hides the tap button,
 * begins the music, fills the tips and decides whether the gift is shown; a delayed call then
 * reveals the artwork and the button. A tap plays the leaving animation and loads the menu after a
 * short wait, while the back button leads to the quit panel.
 */
#include "menus/startup/LobbyController.h"

#include "core/Constants.h"
#include "menus/LoadingScreen.h"
#include "menus/startup/Tips.h"
#include "platform/Application.h"
#include "platform/animation/Animator.h"
#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"
#include "ui/SoundController.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr float kIntroSeconds = 1.0f;
constexpr float kLeaveSeconds = 0.5f;
constexpr int kGiftCrystals = 200;
// Local time, both included.
constexpr CivilTime kGiftOpens{2017, 9, 1};
constexpr CivilTime kGiftCloses{2017, 9, 4};

// The stored flag, which ClickReceiveVietNam sets, keeps a claimed gift from being offered again
// within the dates.
bool IsGiftDue() {
    const std::int64_t now = Clock::LocalNow().Milliseconds();
    return now >= kGiftOpens.Milliseconds() && now <= kGiftCloses.Milliseconds() &&
           Constants::GetReceiveVietNam() == 0;
}

}  // namespace

void LobbyController::OnCreate() {
    instance = this;
    tapToPlay->clicked.Connect(this, &LobbyController::TapToPlay);
    yes->clicked.Connect(this, &LobbyController::YesClick);
    no->clicked.Connect(this, &LobbyController::NoClick);
    btnReceiveVN->clicked.Connect(this, &LobbyController::ClickReceiveVietNam);
}

void LobbyController::OnStart() {
    // Hidden until the intro is over, so that a tap can't start the way out before the artwork is
    // there.
    Hide(tapToPlay);
    After(kIntroSeconds, [this] { Show(anim, instructionText, tapToPlay); });
    if (SoundController::instance) SoundController::instance->PlaySound(SoundController::kMenuMusic);
    FillTipsAndSlogans();
    SetShown(happyVietNam, IsGiftDue());
}

void LobbyController::OnUpdate() {
    if (!Input::BackPressed()) return;
    PlayClick();
    // An open gift takes the press, so it needs a second press to reach the quit panel.
    IsShown(happyVietNam) ? Hide(happyVietNam) : Show(quitPanel);
}

void LobbyController::TapToPlay() {
    Hide(instructionText);
    anim->SetBool("isStart", true);
    // The wait gives the animation started above half a second on screen before the loading
    // begins.
    After(kLeaveSeconds, [] { LoadingScreen::LoadThrough(StringManager::SCENE_MENU); });
}

void LobbyController::YesClick() {
    Hide(quitPanel);
    Application::Quit();
}

void LobbyController::NoClick() {
    Hide(quitPanel);
}

void LobbyController::ClickReceiveVietNam() {
    Constants::AddCrystal(kGiftCrystals);
    Constants::SetReceiveVietNam(1);
    Hide(happyVietNam);
}

// Leaves the flag alone, unlike a claim, so the gift returns at the next start within its dates.
void LobbyController::CloseVietNam() {
    Hide(happyVietNam);
}

}  // namespace morvane
