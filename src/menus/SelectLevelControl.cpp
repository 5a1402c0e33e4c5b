#include "menus/SelectLevelControl.h"

#include "battle/BattleFlow.h"
#include "core/Constants.h"
#include "core/CoreSignals.h"
#include "core/tables/LoadJsonQuest.h"
#include "menus/Header.h"
#include "menus/LoadingScreen.h"
#include "online/SocialController.h"
#include "platform/input/Input.h"
#include "platform/outside/Outside.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialController.h"
#include "ui/Feedback.h"
#include "ui/Modal.h"
#include "ui/SceneFading.h"
#include "ui/Showing.h"
#include "ui/StringManager.h"

namespace morvane {
namespace {

constexpr float kBackDelay = 1.0f;
// By levels completed: from here the map follows the next level, and from there it shows its top.
constexpr int kFollowFrom = 6;
constexpr int kTopFrom = 58;
// How far the map is scrolled when the final boss comes into view.
constexpr float kBossScroll = 0.95f;

void StepTutorials() {
    if (!TutorialController::instance) return;
    TutorialController::instance->CheckTutorialLevel3();
    TutorialController::instance->CheckTutorialLevel4();
    TutorialController::instance->CheckTutorialFirst();
}

}  // namespace

void SelectLevelControl::OnCreate() {
    instance = this;
    back->clicked.Connect(this, &SelectLevelControl::LoadMenu);
    tapHide->clicked.Connect(this, &SelectLevelControl::TapHide);
    okNotEnough->clicked.Connect(this, &SelectLevelControl::OkNotEnough);
    CoreSignals::energyCountdown.Connect(this, &SelectLevelControl::UpdateTextEnergy);
    CoreSignals::energyRegenerated.Connect(this, &SelectLevelControl::UpdateText);
}

void SelectLevelControl::OnStart() {
    txtStarCollected->SetText(
        fmt::format("{}/{}", Constants::GetStar(), Constants::kLevelCount * Constants::kMaxStars));
    UpdateText();
    UpdateTextEnergy(0);
    ScrollToNextLevel();
    After(kBackDelay, [this] { isClickBack = true; });
    if (UITutorialController::instance) UITutorialController::instance->GetObjectTutorial();
    StepTutorials();
    scrollView->vertical = !TutorialController::FirstRunShowing();
}

void SelectLevelControl::ScrollToNextLevel() {
    const int completed = Constants::GetLevelCompleted();
    scrollView->SetScroll({0.0f, completed >= kTopFrom ? 1.0f : 0.0f});
    if (completed >= kFollowFrom && completed < kTopFrom) scrollView->Reveal(*levelPos.at(completed));
}

void SelectLevelControl::OnUpdate() {
    if (Input::BackPressed() && isClickBack && !TutorialController::FirstRunShowing()) GoBack();
    if (scrollView->Scroll().y >= kBossScroll) Show(bossFinal);
}

void SelectLevelControl::GoBack() {
    PlayClick();
    if (const auto& social = SocialController::instance; social && IsShown(social->panelEnoughRecommend)) {
        Hide(social->panelEnoughRecommend);
    } else if (!Modal::CloseTopmost()) {
        LoadMenu();
    }
}

void SelectLevelControl::UpdateText() {
    ShowBalances(*textCoin, *textCrystal, *textEnergy, *textCounter);
}

void SelectLevelControl::UpdateTextEnergy(int time) {
    ShowEnergyCountdown(*textCounter, time);
}

void SelectLevelControl::ClickLevel(int level) {
    if (TutorialController::FirstRunShowing() && level > Constants::kTutorialLevel) return;
    StepTutorials();
    if (level > Constants::GetLevelCompleted() + 1) return;
    Constants::currentLevel = level;
    LoadJsonQuest::instance->LoadJsonDataQuest(fmt::format("QuestLevel{}", level));
    Show(panelLevelSelected);
    scrollView->StopMovement();
    scrollView->vertical = false;
}

void SelectLevelControl::ClickFight() {
    StepTutorials();
    if (!PayLevelEnergy()) return Show(popupNotEnough);
    UpdateText();
    LoadingScreen::LoadThrough(StringManager::SCENE_GAMEPLAY);
}

void SelectLevelControl::TapHide() {
    if (TutorialController::FirstRunShowing()) return;
    Hide(panelLevelSelected);
    scrollView->vertical = true;
}

void SelectLevelControl::OkNotEnough() {
    Hide(popupNotEnough);
    Constants::TypeTabTop = RewardedAdsType::ENERGY_ENOUGH;
    if (const auto& social = SocialController::instance) {
        social->SetInfoEnough(RewardedAdsType::ENERGY_ENOUGH);
        Show(social->panelEnoughRecommend);
    }
}

void SelectLevelControl::LoadMenu() {
    if (TutorialController::FirstRunShowing() || !isClickBack) return;
    SceneFading::Instance ? SceneFading::Instance->LoadLevelAsync(StringManager::SCENE_MENU)
                          : Scenes::Load(StringManager::SCENE_MENU);
}

void SelectLevelControl::ClickSetting() {
    if (!TutorialController::FirstRunShowing()) Show(panelSetting);
}

void SelectLevelControl::ShowRank() {
    if (Outside::Games().IsSignedIn()) Outside::Games().ShowLeaderboards();
}

void SelectLevelControl::ShowAchievement() {
    if (Outside::Games().IsSignedIn()) Outside::Games().ShowAchievements();
}

void SelectLevelControl::ShowShare() {
    if (SocialController::instance) SocialController::instance->ChoseShare();
}

}  // namespace morvane
