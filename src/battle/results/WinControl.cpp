/*
 * Runs the result screen. OnStart closes the battle's canvases, banners and shooting, adds the
 * card drop after a win, fills in the figures and then emits shown. Score and cards are read from
 * what BattleEnd has booked, so the outcome must be stored before this screen starts. From there
 * the buttons lead to a multiplied reward for an advert, a paid retry, or another scene.
 */
#include "battle/results/WinControl.h"

#include "battle/BattleEnd.h"
#include "battle/BattleFlow.h"
#include "battle/BattleMode.h"
#include "battle/CameraControl.h"
#include "battle/GamePlayEventListener.h"
#include "battle/results/KESHAdsRewards.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/NearestRow.h"
#include "craft/MyPlaneController.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/outside/Outside.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/KESHAdsManager.h"
#include "tutorial/TutorialController.h"
#include "ui/Feedback.h"
#include "ui/SceneFading.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr int kLastLevelWithoutRating = 3;
constexpr int kRatingChance = 50;  // per cent

}  // namespace

void WinControl::OnCreate() {
    instance = this;
    if (btnAdsX2) btnAdsX2->clicked.Connect(this, &WinControl::ShowShare);
    if (btnRetry) btnRetry->clicked.Connect(this, &WinControl::ClickRetry);
    if (btnHome) btnHome->clicked.Connect(this, &WinControl::ClickHome);
    if (btnNextLevel) btnNextLevel->clicked.Connect(this, &WinControl::ClickNextLevel);
}

void WinControl::OnStart() {
    // Lifts the hold on the rating prompt for a player who has completed more than three levels;
    // ShowPopupRequire is the other way to lift it.
    if (Constants::GetLevelCompleted() > kLastLevelWithoutRating) isShowRequire = false;
    CloseBattle();
    // Losses come through here too, but they get neither the tutorial arrow nor a card.
    if (BattleEnd::Current() == BattleEnd::Outcome::Won) ShowWin();
    ShowFigures();
    shown.Emit();
}

void WinControl::CloseBattle() {
    GamePlayEventListener::instance->TopCanvas->SetActive(false);
    GamePlayEventListener::instance->RightCanvas->SetActive(false);
    CameraControl::instance->missionComplete->SetActive(false);
    CameraControl::instance->missionLose->SetActive(false);
    // Without its collider the craft takes part in no more contacts while the result is on screen.
    MyPlaneController::instance->colliderPlayer->SetEnabled(false);
    if (UbhShowcaseCtrl::instance) UbhShowcaseCtrl::instance->StopAllUbh();
}

void WinControl::ShowWin() {
    if (TutorialController::instance && TutorialController::instance->CheckTutorial()) {
        arrowTutorial->SetActive(true);
        panelDark->SetActive(true);
    }
    ShowDropCard();
}

void WinControl::ShowFigures() {
    txtGold->SetNumber(Constants::mGoldGetInGame);
    txtCrystal->SetNumber(Constants::mCrystalGetInGame);
    // KillShare is a fraction: 0.875 is shown as "87.5%".
    txtKill->SetText(fmt::format("{:.1f}%", KillShare() * 100.0f));
    txtScore->SetNumber(BattleEnd::Booked().score);
    txtBestScore->SetNumber(Constants::GetTotalHighScore());
}

// The cards were stored with the win.
void WinControl::ShowDropCard() {
    const Booking& booked = BattleEnd::Booked();
    typeCard = booked.cardCraft;
    numberCard = booked.cardTotal;

    card->SetActive(true);
    txtNameCard->SetText(fmt::format("{} \n<color=white>Card</color>",
                                     NearestRow(LoadJsonUpgrade::instance->namePlane, typeCard)));
    // The label shows the booked cardCount, while numberCard keeps cardTotal.
    txtNumberCard->SetNumber(booked.cardCount);
    imgCardDrop->sprite = NearestRow(listSpriteCard, typeCard);
    imgCardDrop->Object().SetActive(true);
}

void WinControl::ShowShare() {
    const Ref<KESHAdsManager> adverts = KESHAdsManager::mIns;
    // With no advert ready the offer is withdrawn altogether, so the button can't be pressed again
    // on this screen.
    if (!adverts || !adverts->isAdsRewardReady()) {
        HideAdvertOffer();
        ShowOutOfVideos();
        return;
    }
    KESHAdsRewards::mIns->isRun = false;
    // The reward isn't paid here but in mmmAdsCompleted, which the advert manager gets as a
    // callback.
    adverts->mmmAdsRewardShow({this, &WinControl::mmmAdsCompleted});
}

void WinControl::mmmAdsCompleted() {
    // The exchange sets the flag and returns its old value in one step, so a repeated callback
    // leaves before it adds anything.
    if (std::exchange(advertPaid_, true)) return;

    // The battle's own earnings were stored as they were picked up.
    const int multiplier = KESHAdsRewards::mIns->xAds;
    // Only the extra is added. With a multiplier of 3 and 200 gold from the battle, 400 is added
    // to the 200 already stored, and the label below shows 600.
    Constants::AddCoin((multiplier - 1) * Constants::mGoldGetInGame);
    Constants::AddCrystal((multiplier - 1) * Constants::mCrystalGetInGame);

    txtGold->SetNumber(multiplier * Constants::mGoldGetInGame);
    txtCrystal->SetNumber(multiplier * Constants::mCrystalGetInGame);
    Audio::Play("reward");
    ShowToast(fmt::format("Successful! x{} reward", multiplier));
    HideAdvertOffer();
}

// Used both after payment and when no advert is ready: the button goes off together with the
// object that supplies the multiplier.
void WinControl::HideAdvertOffer() {
    btnAdsX2->Object().SetActive(false);
    KESHAdsRewards::mIns->Object().SetActive(false);
}

void WinControl::ClickRetry() {
    // The screen must stay for another choice when the energy is short.
    if (!PayForRetry()) return;
    animResult->SetEnabled(true);
    // A retry loads the gameplay scene directly, without the LeaveBattle step that Leave takes for
    // the other exits.
    SceneFading::FadeOrLoad(StringManager::SCENE_GAMEPLAY);
}

void WinControl::ClickNextLevel() {
    // Going on to the next level clears the losses counted so far; retry and home leave the count
    // as it is.
    Constants::loseCount = 0;
    Leave(StringManager::SCENE_SELECTLEVEL);
}

void WinControl::ClickHome() {
    Leave(StringManager::SCENE_MENU);
}

void WinControl::Leave(std::string_view scene) {
    animResult->SetEnabled(true);
    LeaveBattle(scene);
}

void WinControl::ShowRateGame() {
    // Two conditions must hold before chance decides: the hold has been lifted, and the level just
    // played is above 3.
    if (isShowRequire || Constants::currentLevel <= kLastLevelWithoutRating) return;
    if (Random::Range(0, 101) <= kRatingChance && popupRateGame) popupRateGame->SetActive(true);
}

void WinControl::ShowPopupRequire() {
    // Shows nothing itself; it only lets a later ShowRateGame call get past its first test.
    isShowRequire = false;
}

void WinControl::ClickMorvaneReskin() {
    Outside::Store().OpenPage();
}

}  // namespace morvane
