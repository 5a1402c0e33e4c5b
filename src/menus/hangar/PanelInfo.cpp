/*
 * Fills the player-info panel when it is enabled and sends the player on to a booster's upgrade.
 * CheckIndex redraws the booster rows alone, so UIUpgradeItem can call it again when its popup
 * closes. typeUpgrade is shared between the two: ShowUpgrade sets it, and the popup reads from it
 * which booster to sell.
 */
#include "menus/hangar/PanelInfo.h"

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "online/ParaSocial.h"
#include "platform/widgets/Text.h"
#include "rewards/VipController.h"
#include "tutorial/TutorialController.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

void StepBoosterTutorial() {
    if (TutorialController::instance) TutorialController::instance->CheckTutorialLevel3();
}

}  // namespace

void PanelInfo::OnEnable() {
    bestScore->SetNumber(Constants::GetTotalHighScore());
    levelPlayer->SetText(fmt::format("Level {}", Constants::GetLevelPlay()));
    namePlayer->SetText(ParaSocial::name_player);
    SetShown(vipCard, Constants::GetVip() != 0);
    if (IsShown(vipCard) && VipController::instance) VipController::instance->SetTextTime();
    CheckIndex();
}

void PanelInfo::CheckIndex() {
    for (std::size_t index = 0; index < boosters.size(); ++index) {
        // Rows follow the order of kBoosterTypes, so row 1 is typeSupport.
        const Booster& booster = Booster::Of(kBoosterTypes[index]);
        const BoosterLevel level = booster.At(booster.Level());
        const BoosterRow& row = boosters[index];
        row.total->SetNumber(booster.Stock());
        row.txtLevel->SetText(level.label);
        // Empty values are written too, which clears the middle line of a booster with two values.
        for (std::size_t line = 0; line < level.values.size(); ++line)
            row.txtIndex[line]->SetText(level.values[line]);
        SetShown(row.maxMark, booster.IsAtMaximum());
        SetShown(row.iconUpgrade, !booster.IsAtMaximum());
    }
}

void PanelInfo::ShowUpgrade(TypeUpgradeItem type) {
    StepBoosterTutorial();
    // Set before the popup shows, because the popup's OnEnable already reads it.
    typeUpgrade = type;
    const Booster& booster = Booster::Of(type);
    booster.IsAtMaximum() ? ShowRefusal(fmt::format("{} ALREADY MAXIMUM LEVEL", booster.name))
                          : Show(panelUpgrade);
}

void PanelInfo::ClosePopup() {
    StepBoosterTutorial();
    Object().SetActive(false);
}

void PanelInfo::runBtnInfo() {
    MenuEventListener::instance->runLeaderBroads();
}

}  // namespace morvane
