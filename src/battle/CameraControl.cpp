/*
 * Plays the ending once a battle has an outcome. OnUpdate polls BattleEnd and starts a single
 * task, PlayWin or PlayLoss, which shows a banner, waits, and then brings up what follows.
 */
#include "battle/CameraControl.h"

#include "battle/BattleEnd.h"
#include "battle/BattleFlow.h"
#include "battle/BattleMode.h"
#include "craft/MyPlaneController.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr float waitShowBannerWin1 = 4.0f;
constexpr float waitShowBannerWin2 = 1.5f;
constexpr float waitShowBannerLose = 3.0f;

}  // namespace

void CameraControl::OnStart() {
    missionComplete->SetActive(false);
    Constants::isGamePaused = false;
}

void CameraControl::OnUpdate() {
    const BattleEnd::Outcome outcome = BattleEnd::Current();
    if (activeWon || outcome == BattleEnd::Outcome::GoingOn) return;
    // The outcome stays raised, so without this latch every later frame would start another
    // ending.
    activeWon = true;
    Run(outcome == BattleEnd::Outcome::Won ? PlayWin() : PlayLoss());
}

Task CameraControl::PlayWin() {
    missionComplete->SetActive(true);
    co_await Seconds(waitShowBannerWin1);
    // The craft has 1.5 seconds from this flag until it is put away, 5.5 seconds after the banner
    // came up.
    MyPlaneController::instance->isMoveEnd = true;
    co_await Seconds(waitShowBannerWin2);
    MyPlaneController::instance->Object().SetActive(false);

    if (IsOnlineMatch()) {
        // The match runs on to its own end and shows its own result.
        missionComplete->SetActive(false);
    } else if (IsTutorialLevel()) {
        LeaveBattle(StringManager::SCENE_MENU);
    } else {
        winResult->SetActive(true);
    }
}

Task CameraControl::PlayLoss() {
    missionLose->SetActive(true);
    co_await Seconds(waitShowBannerLose);
    loseResult->SetActive(true);
}

}  // namespace morvane
