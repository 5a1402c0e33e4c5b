#include "battle/CameraControl.h"

#include "battle/BattleFlow.h"
#include "battle/BattleMode.h"
#include "craft/MyPlaneController.h"
#include "ui/SceneFading.h"

namespace morvane {
namespace {

constexpr float kWinBannerTime = 4.0f;
constexpr float kFlyOffTime = 1.5f;
constexpr float kLoseBannerTime = 3.0f;

}  // namespace

void CameraControl::OnStart() {
    missionComplete->SetActive(false);
    Constants::isGamePaused = false;
}

void CameraControl::OnUpdate() {
    if (activeWon || !(Constants::won || Constants::lose)) return;
    activeWon = true;
    Run(Constants::won ? PlayWin() : PlayLoss());
}

Task CameraControl::PlayWin() {
    missionComplete->SetActive(true);
    co_await Seconds(kWinBannerTime);
    MyPlaneController::instance->isMoveEnd = true;
    co_await Seconds(kFlyOffTime);
    MyPlaneController::instance->Object().SetActive(false);

    if (IsOnlineMatch()) {
        // The match runs on to its own end and shows its own result.
        missionComplete->SetActive(false);
    } else if (IsTutorialLevel()) {
        SceneFading::FadeOrLoad("Menu");
        PlayMenuMusic();
    } else {
        winResult->SetActive(true);
    }
}

Task CameraControl::PlayLoss() {
    missionLose->SetActive(true);
    co_await Seconds(kLoseBannerTime);
    loseResult->SetActive(true);
}

}  // namespace morvane
