#include "battle/results/SaveMePanelControl.h"

#include "battle/BattleEnd.h"
#include "battle/GamePlayEventListener.h"
#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "platform/Application.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/KESHAdsManager.h"
#include "ui/Feedback.h"

namespace morvane {
namespace {

constexpr float kOfferTime = 10.0f;
constexpr int kFirstCost = 1;
constexpr float kRestartFireTime = 1.0f;

}  // namespace

void SaveMePanelControl::OnStart() {
    save->clicked.Connect(this, &SaveMePanelControl::SaveClick);
    noSave->clicked.Connect(this, &SaveMePanelControl::NoSaveClick);
    btnWatchAd->clicked.Connect(this, &SaveMePanelControl::WatchAds);
}

void SaveMePanelControl::OnEnable() {
    Constants::TypeTabTop = RewardedAdsType::SAVEME;
    Constants::isSaveMe = true;
    btnWatchAd->Object().SetActive(true);
    waitTime = kOfferTime;
    costSaveMe = Constants::totalSaveMe == 0 ? kFirstCost : Constants::totalSaveMe * BASE_COST;
    costTxt->SetNumber(costSaveMe);
}

void SaveMePanelControl::OnUpdate() {
    // Time isn't stopped behind the offer, lest the pause panel cover it; so the offer itself waits for a
    // player who has gone to another window.
    if (Application::InBackground()) return;
    // A press closes the popup over the offer, if there is one, and only that.
    if (Input::BackPressed() && popupNotEnough->Active()) {
        popupNotEnough->SetActive(false);
    } else if (Input::BackPressed() || waitTime < 0.0f) {
        return NoSaveClick();
    }
    const int shown = static_cast<int>(waitTime);
    waitTime -= Time::Delta();
    if (static_cast<int>(waitTime) != shown && shown < kOfferTime) Audio::Play("countdown");
    countdown->fill = waitTime / kOfferTime;
    timer->SetNumber(static_cast<int>(waitTime));
}

void SaveMePanelControl::OnDisable() {
    Constants::isSaveMe = false;
    popupNotEnough->SetActive(false);
}

void SaveMePanelControl::SaveClick() {
    if (Constants::GetCrystal() < costSaveMe) return popupNotEnough->SetActive(true);
    Constants::AddCrystal(-costSaveMe);
    mmmRevival();
}

void SaveMePanelControl::NoSaveClick() {
    Object().SetActive(false);
    Time::SetScale(1.0f);
    BattleEnd::Lose();
}

void SaveMePanelControl::WatchAds() {
    const Ref<KESHAdsManager> adverts = KESHAdsManager::mIns;
    if (adverts && adverts->isAdsRewardReady()) {
        adverts->mmmAdsRewardShow({this, &SaveMePanelControl::mmmRevival});
    } else {
        ShowRefusal("FAILED TO LOAD VIDEO !");
    }
}

void SaveMePanelControl::mmmRevival() {
    // An advert's reward may come late, or twice.
    if (!Object().Active() || BattleEnd::Over()) return;

    plane->SetActive(true);
    MyPlaneController& craft = Craft();
    craft.CheckBullet();
    craft.onStayDmg = false;
    craft.energy = craft.totalEnergy;
    craft.UpdateEnergy(-craft.totalEnergy);

    // The controller runs the timer, since this panel is about to go off.
    GamePlayEventListener& battle = *GamePlayEventListener::instance;
    Constants::isRestartFire = true;
    battle.After(kRestartFireTime, [] { Constants::isRestartFire = false; });

    Object().SetActive(false);
    Constants::isGamePaused = false;
    Time::SetScale(1.0f);
    ++Constants::totalSaveMe;
    ++Constants::countSaveMe;
    Constants::isMoveMap = true;

    battle.SetValueShield();
    craft.shield->SetActive(true);
    Audio::Play("revive");
}

}  // namespace morvane
