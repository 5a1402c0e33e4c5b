#include "menus/MenuEventListener.h"

#include "battle/BattleFlow.h"
#include "core/Constants.h"
#include "core/CoreSignals.h"
#include "core/PlayerPrefController.h"
#include "core/tables/LoadJson.h"
#include "core/tables/LoadJsonAchievement.h"
#include "core/tables/LoadJsonQuest.h"
#include "menus/CurrentCraft.h"
#include "menus/Header.h"
#include "menus/LoadingScreen.h"
#include "menus/hangar/Boosters.h"
#include "menus/hangar/IndexPlane.h"
#include "menus/hangar/ScrollSnapRect.h"
#include "online/KESHPlayGameService.h"
#include "online/KESHServerVandrel.h"
#include "online/SocialController.h"
#include "platform/Application.h"
#include "platform/animation/Rig.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/UIItemControl.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialController.h"
#include "ui/Feedback.h"
#include "ui/PopupManager.h"
#include "ui/SceneFading.h"
#include "ui/Showing.h"
#include "ui/SoundController.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr float kCardGiftDelay = 2.0f;
constexpr int kBadgedAchievements = 13;

void StepTutorials() {
    TutorialController* tutorial = TutorialController::instance.Get();
    if (!tutorial) return;
    if (Constants::GetLevelCompleted() <= Constants::kTutorialLevel) tutorial->CheckTutorial();
    if (UITutorialController::instance) UITutorialController::instance->GetObjectTutorial();
    tutorial->CheckTutorialLevel3();
    tutorial->CheckTutorialLevel4();
    tutorial->CheckTutorialOpenBox();
    tutorial->CheckTutorialFirst();
}

}  // namespace

void MenuEventListener::OnCreate() {
    instance = this;
    BindButtons();
    ListenToServices();
    LoadBoosterLevels();
    LoadBoosterStocks();
    UpdateText();
    UpdateTxtCounter(0);
    UpdateTextSpin();
    LoadJson::instance->LoadJsonDataLevelNewTrial();
    if (KESHPlayGameService::mIns) KESHPlayGameService::mIns->mmmSubmitScore(Constants::GetTotalHighScore());
}

void MenuEventListener::BindButtons() {
    using Menu = MenuEventListener;
    const std::pair<const Ref<Button>&, void (Menu::*)()> bindings[] = {
        {fight, &Menu::FightClick},
        {trialplay, &Menu::trialClick},
        {btnLeaderbroad, &Menu::runLeaderBroads},
        {btnDailyShow, &Menu::ShowDailyBonus},
        {buyPlane, &Menu::BuyPlaneClick},
        {unlockgems_f, &Menu::BuyPlanegemsClick},
        {btnUnlock, &Menu::UnlockClick},
        {btnClockUnlock, &Menu::ClosePopupUnlock},
        {back, &Menu::Back2Click},
        {upgrade, &Menu::UpgradeClick},
        {btnInfo, &Menu::ShowInfo},
        {achivementButton, &Menu::ShowAchievement},
        {itemShop, &Menu::ItemShopClick},
        {spinWheel, &Menu::ShowSpinWheel},
        {mSpinClose, &Menu::ShowSpinWheel},
        {btnDailyMission, &Menu::ShowDailyMission},
        {btnSetting, &Menu::ShowSetting},
        {energyBtn, &Menu::EnergyClick},
        {coinBtn, &Menu::GoldClick},
        {crystalBtn, &Menu::CrystalClick},
        {btnCloseGold, &Menu::CloseGoldClick},
        {btnCloseCrytal, &Menu::ColseCrystalClick},
        {btnCloseEnergy, &Menu::CloseEnergyClick},
        {yesQuit, &Menu::YesClick},
        {noQuit, &Menu::NoClick},
    };
    for (const auto& [button, handler] : bindings) {
        if (button) button->clicked.Connect(this, handler);
    }
}

void MenuEventListener::ListenToServices() {
    CoreSignals::energyCountdown.Connect(this, &MenuEventListener::UpdateTxtCounter);
    CoreSignals::energyRegenerated.Connect(this, &MenuEventListener::UpdateText);
    CoreSignals::dayBegan.Connect(this, &MenuEventListener::UpdateTextSpin);
    CoreSignals::progressRestored.Connect(this, [this] {
        LoadBoosterLevels();
        CheckActive();
        UpdateText();
    });
    PopupManager::goldShopWanted.Connect(this, [this] {
        GoldClick();
        Hide(panelUpgradeItem, panelInfo);
    });
    PopupManager::crystalShopWanted.Connect(this, [this] {
        CrystalClick();
        Hide(panelUpgradeItem, panelInfo);
    });
    PopupManager::itemShopWanted.Connect(this, [this] {
        ItemClick();
        if (UIItemControl::instance) UIItemControl::instance->ItemClick();
    });
}

void MenuEventListener::OnEnable() {
    if (SocialController::instance) SocialController::instance->checkActiveSceneGift = true;
    ResumeAudio();
}

void MenuEventListener::OnDisable() {
    if (SocialController::instance) SocialController::instance->checkActiveSceneGift = false;
}

void MenuEventListener::OnStart() {
    Constants::loseCount = 0;
    After(kCardGiftDelay, &MenuEventListener::GiveCardGift);
    if (SocialController::instance) {
        Constants::SetTotalHighScore(
            std::max(Constants::GetTotalHighScore(), SocialController::instance->GetBestScoreReal()));
    }
    CheckActive();
    std::exchange(Constants::isShowUpgrade, false) ? OpenUpgrade() : BackClick();
    StepTutorials();
}

void MenuEventListener::OnUpdate() {
    if (Input::BackPressed()) Back2Click();
}

void MenuEventListener::UpdateText() {
    Log::Debug("AAAA Set Text Menu {}", Constants::GetCrystal());
    ShowBalances(*txtCoin, *txtCrystal, *txtEnergy, *txtCounter);
}

void MenuEventListener::RefreshHeader() {
    if (instance) instance->UpdateText();
}

void MenuEventListener::UpdateTxtCounter(int time) {
    ShowEnergyCountdown(*txtCounter, time);
}

void MenuEventListener::UpdateTextSpin() {
    const int tokens = Constants::GetCountSpin();
    SetShown(iconTimeSpin, tokens > 0);
    txtIndexSpin->SetText(tokens > 0 ? std::to_string(tokens) : "+");
}

void MenuEventListener::CheckActive() {
    CheckLockPlane(Constants::currentPlane);
    if (IndexPlane::instance) IndexPlane::instance->SetInfoIndex();
    CheckSpaceShip(CurrentCraft::Index());
    CheckItemContent();
    ShowAnew(txtNamePlane);
}

void MenuEventListener::CheckItemContent() {
    const bool owned = CurrentCraft::IsOwned();
    Constants::isShowAnim = true;
    txtNamePlane->SetText(CurrentCraft::NameAndLevel());
    ShowOnly(listRank, owned ? CurrentCraft::Rank() : -1);
    SetShown(cardRequire, !owned || CurrentCraft::Rank() < Constants::kMaxRank);
    txtTier->SetText(owned ? "NEXT RANK" : "LOCKED");
    txtCardRequire->SetText(CurrentCraft::CardsText());
    imgCard->sprite = listSpriteCard.at(CurrentCraft::Index());
}

void MenuEventListener::CheckSpaceShip(int index) {
    for (const auto* models : {&skeletonMain, &skeletonSP1, &skeletonSP2}) {
        for (int craft = 0; const auto& model : *models) model->SetEnabled(craft++ == index);
    }
}

void MenuEventListener::CheckNotifiAchievement() {
    const auto& achievements = LoadJsonAchievement::instance->archiement.archiement;
    int count = 0;
    for (int index = 0; index < kBadgedAchievements && index < std::ssize(achievements); ++index) {
        const bool met = Constants::GetAchievementProcess(index) == achievements[index].require;
        if (met && Settings::GetInt(fmt::format("claim{}", index + 1)) == 1) ++count;
    }
    Constants::countNotifiAchievement = count;
    indexNotification->SetNumber(count);
    SetShown(indexNotification, count > 0);
}

void MenuEventListener::runPlayGameSignIn() {
    if (KESHServerVandrel::mIns) SetAvatar(KESHServerVandrel::mIns->PlayerAvatar());
}

void MenuEventListener::runImgDefault() {
    SetAvatar(mS_Avatar_Default);
}

void MenuEventListener::SetAvatar(Sprite avatar) {
    mImgAvatar->sprite = avatar;
    mImgAvatarDialog->sprite = avatar;
}

void MenuEventListener::OnAdReward(int rewards) {
    Constants::AddCoin(rewards);
    UpdateText();
}

void MenuEventListener::logintogetuser(int type) {
    const SocialController::LoginCallback answer{this, &MenuEventListener::onlogintogetu};
    type == 0 ? SocialController::instance->logingame(answer)
              : SocialController::instance->login4online(answer);
}

void MenuEventListener::onlogintogetu(bool success, const std::string& /*uid*/,
                                      const std::string& /*uname*/) {
    if (!success) ShowRefusal("Login fail");
}

void MenuEventListener::FightClick() {
    if (!CurrentCraft::IsOwned()) return ShowRefusal("Unlock plane to play!");
    Constants::isEnless = 0;
    Constants::isplayonline = 0;
    CurrentCraft::PrepareForBattle();
    LoadingScreen::SCENE = StringManager::SCENE_SELECTLEVEL;
    LeaveFor(StringManager::SCENE_SELECTLEVEL);
}

void MenuEventListener::trialClick() {
    if (!AcceptPress()) return;
    Constants::isplayonline = 0;
    if (!CurrentCraft::IsOwned()) return ShowRefusal("Unlock plane to play!");
    if (Constants::GetEnergy() < 0) return ShowRefusal("Not enough Energy to play!");
    Constants::isEnless = 1;
    CurrentCraft::PrepareForBattle();
    Constants::currentLevel = Constants::kEndlessLevel;
    Constants::levelLose = Constants::kEndlessLevel;
    LoadJsonQuest::instance->LoadJsonDataQuest(fmt::format("QuestLevel{}", Constants::kEndlessLevel));
    LoadingScreen::LoadThrough(StringManager::SCENE_GAMEPLAY);
}

void MenuEventListener::onClickOnline() {
    if (!AcceptPress()) return;
    if (!CurrentCraft::IsOwned()) return ShowRefusal("Unlock plane to Play!");
    Constants::isEnless = 0;
    CurrentCraft::PrepareForBattle();
    LeaveFor(StringManager::SCENE_ONLINE);
}

void MenuEventListener::LeaveFor(std::string_view scene) {
    // The carousel could otherwise change the craft during the fade, after its stats were taken.
    planeScroller->KeepThisCraft();
    SceneFading::FadeOrLoad(scene);
}

void MenuEventListener::runLeaderBroads() {
    if (KESHPlayGameService::mIns) KESHPlayGameService::mIns->mmmShowLeaderbroad();
}

void MenuEventListener::YesClick() {
    PlayerPrefController::SaveDoubleGold();
    Hide(quitPanel);
    Application::Quit();
}

void MenuEventListener::NoClick() {
    Hide(quitPanel);
}

}  // namespace morvane
