/*
 * Prepares a battle when its scene loads, and then handles what surrounds the fight: pause, back
 * key, popups, the tutorial's start and skip, and the final reset. OnCreate fills the shared
 * state, OnStart connects the item buttons, and OnUpdate answers the back key before it advances
 * the cooldowns. ClickPause and GoBack halt and resume through BattleFlow, and read the time scale
 * to tell which is due.
 */
#include "battle/GamePlayEventListener.h"

#include "battle/BattleEnd.h"
#include "battle/BattleFlow.h"
#include "battle/BattleMode.h"
#include "battle/LevelTables.h"
#include "battle/MapControll.h"
#include "battle/UITextControl.h"
#include "battle/results/WinControl.h"
#include "craft/MyPlaneController.h"
#include "online/SocialController.h"
#include "online/match/ResultOnlineControl.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialManager.h"
#include "ui/Feedback.h"
#include "ui/KESHNotify.h"
#include "ui/Modal.h"
#include "ui/PopupManager.h"
#include "ui/Showing.h"
#include "ui/SoundController.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr float kMusicDelay = 1.0f;
constexpr float kSkipDelay = 5.5f;

// True if it was showing.
bool Close(const Ref<SceneObject>& popup) {
    // An unset reference counts as not showing, so callers need no check of their own.
    if (!popup || !popup->Active()) return false;
    popup->SetActive(false);
    return true;
}

}  // namespace

void GamePlayEventListener::OnCreate() {
    instance = this;
    okPopupNotEnough->clicked.Connect(this, &GamePlayEventListener::OkPopupNotEnough);
    TopCanvas->SetActive(false);
    // The reset must come before the booster values below, which are written into the same
    // Constants.
    Constants::ResetAll();
    Constants::isRestartFire = false;
    SetValueMissile();
    SetValueSupport();
    indexHard = DifficultyOfLevel(Constants::currentLevel);
    Constants::TypeTabTop = RewardedAdsType::SAVEME;
    PopupManager::wayToMenu = {this, [] { LeaveBattle(StringManager::SCENE_MENU); }};
}

void GamePlayEventListener::OnEnable() {
    if (IsTutorialLevel()) BeginTutorial();
}

void GamePlayEventListener::OnStart() {
    support->clicked.Connect(this, &GamePlayEventListener::SupportClick);
    rocket->clicked.Connect(this, &GamePlayEventListener::RocketClick);
    shield->clicked.Connect(this, &GamePlayEventListener::ShieldClick);
    StopAllSound();
    After(kMusicDelay, &GamePlayEventListener::PlayMusic);
}

void GamePlayEventListener::OnUpdate() {
    if (Input::BackPressed()) GoBack();
    RunCooldowns();
}

void GamePlayEventListener::OnApplicationPause(bool paused) {
    const bool over =
        winPopup->Active() || losePopup->Active() || !BattleEnd::MayPause() || ResultOnlineControl::Instance;
    // Only `paused` true acts. On the way back nothing happens here, so the battle stays stopped
    // until the player resumes it.
    if (!paused || !Enabled() || over || IsTutorialLevel() || Constants::isSaveMe) return;
    // That popup has stopped time already, and would restart it behind the pause panel.
    if (UITextControl::instance->popupEnoughItem->Active()) return;
    Audio::SetPaused(true);
    pausePanel->SetActive(true);
    // With the scale at 0, GoBack takes its resuming branch, so the back key can close this panel
    // too.
    Time::SetScale(0.0f);
}

// However the battle is left, its ending and tallies go with it.
void GamePlayEventListener::OnDestroy() {
    Constants::ResetAll();
}

void GamePlayEventListener::PlayMusic() {
    const std::optional<int> track = PickBattleMusic(Constants::currentLevel);
    if (track && SoundController::instance) SoundController::instance->PlaySound(*track);
}

void GamePlayEventListener::BeginTutorial() {
    After(kSkipDelay, &GamePlayEventListener::OfferSkip);
    Show(waveEnemyTutorial, tutorialManager);
    // Items are free here, so their stocks would only confuse.
    const UITextControl& header = *UITextControl::instance;
    for (const Ref<Text>& stock : {header.shieldTxt, header.rocketTxt, header.supportTxt}) {
        stock->Object().SetActive(false);
    }
    bgLevel->SetActive(false);
}

void GamePlayEventListener::OfferSkip() {
    btnSkipTutorial->Object().SetActive(true);
    btnSkipTutorial->clicked.Connect(this, &GamePlayEventListener::SkipTotorialClick);
}

void GamePlayEventListener::SkipTotorialClick() {
    // The skip button comes up after 5.5 seconds, well past the music's delay of 1 second, so
    // stopping the tasks here does not keep the music from starting.
    StopTasks();
    btnSkipTutorial->Object().SetActive(false);
    MapControll::instance->waveManagerNew->SetActive(false);
    if (!TutorialManager::instance) return;
    for (const Ref<SceneObject>& overlay : TutorialManager::instance->bgBlack) {
        Hide(overlay);
    }
    TutorialManager::instance->isDone = true;
}

void GamePlayEventListener::ClickPause() {
    // ResumeBattle sets the scale to 1 whatever it was before. A pause on top of a popup that had
    // stopped time would therefore end with time running behind that popup.
    if (Time::Scale() != 1.0f || !BattleEnd::MayPause()) return;
    HaltBattle();
    pausePanel->SetActive(true);
}

void GamePlayEventListener::OkPopupNotEnough() {
    popupNotEnough->SetActive(false);
    Constants::TypeTabTop = RewardedAdsType::ENERGY_ENOUGH;
    if (!SocialController::instance) return;
    SocialController::instance->SetInfoEnough(RewardedAdsType::ENERGY_ENOUGH);
    SocialController::instance->panelEnoughRecommend->SetActive(true);
}

void GamePlayEventListener::PlayClick() {
    Scenes::Load(StringManager::SCENE_GAMEPLAY);
}

// Tries the key's meanings in a fixed order, one for each press: leave when the craft is down and
// time has stopped, stand back for the revive panel, close a popup, and only then pause or resume.
void GamePlayEventListener::GoBack() {
    const bool alive = MyPlaneController::instance->energy > 0.0f;
    if (!alive && Time::Scale() == 0.0f) return LeaveBattle(StringManager::SCENE_MENU);
    // The revive panel answers the key itself, one thing a press.
    if (BattleEnd::AwaitingRevive()) return;
    // CloseTopPopup stands first because it also acts: a popup must still close when the craft is
    // down or the battle is decided, though the key may no longer pause then.
    if (CloseTopPopup() || !alive || !BattleEnd::MayPause() || IsTutorialLevel()) return;

    if (Time::Scale() == 1.0f) {
        ClickPause();
    } else {
        pausePanel->SetActive(false);
        ResumeBattle();
    }
}

// Stops at the first popup that was showing, so with two open the first press closes one and the
// second press the other. The order of the checks decides which goes first.
bool GamePlayEventListener::CloseTopPopup() {
    if (WinControl::instance && Close(WinControl::instance->popupRateGame)) return true;
    if (KESHNotify::IsShowing()) {
        KESHNotify::mIns->mmmHide();
        return true;
    }
    if (SocialController::instance && Close(SocialController::instance->panelEnoughRecommend)) return true;
    return Close(UITextControl::instance->popupEnoughItem) || Close(popupNotEnough) || Modal::CloseTopmost();
}

}  // namespace morvane
