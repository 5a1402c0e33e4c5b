/*
 * Points the player at one button per step by raising that button's canvas above a dark panel and
 * aiming a hand at it. GetObjectTutorial has to run on a new screen before ShowStep, which can
 * only lift and aim at buttons it has been given. Close takes the overlay down after the last
 * step.
 */
#include "tutorial/UITutorialController.h"

#include "menus/MenuEventListener.h"
#include "menus/SelectLevelControl.h"
#include "platform/scene/Persistent.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "tutorial/HintHand.h"
#include "tutorial/TutorialController.h"
#include "ui/Showing.h"

namespace morvane {

void UITutorialController::OnCreate() {
    ClaimPersistent(instance, *this);
}

void UITutorialController::GetObjectTutorial() {
    if (!TutorialController::FirstRunShowing()) return;
    if (MenuEventListener::instance) {
        btnFight3 = MenuEventListener::instance->fight;
    } else if (SelectLevelControl::instance) {
        btnLevel1 = SelectLevelControl::instance->level1;
        btnFightLevel1 = SelectLevelControl::instance->btnFight;
    }
}

void UITutorialController::ShowStep(std::size_t step, std::string_view hint) {
    // The order has to match the steps, as the index is compared with step.
    const std::array buttons{btnFight3, btnLevel1, btnFightLevel1};
    for (std::size_t i = 0; i < kSteps; ++i) {
        if (!buttons[i]) continue;
        SceneObject& button = buttons[i]->Object();
        // At step 1 btnLevel1 is lifted and the other buttons present go back to the default
        // layer, so the previous step's button doesn't stay above the panel.
        button.GetOrAdd<Canvas>().layer = i == step ? SortingLayer::Tutorial : SortingLayer::Default;
        stepTutorialFirst[i]->FindInChildren<HintHand>()->target = button;
    }
    // step must be below kSteps; at() throws std::out_of_range otherwise.
    txtFirst.at(step)->SetText(hint);
    Show(panelDark);
    ShowOnly(stepTutorialFirst, static_cast<int>(step));
}

void UITutorialController::Close() {
    // It would show through the prompt that follows when energy is short.
    if (btnFightLevel1) btnFightLevel1->Object().GetOrAdd<Canvas>().layer = SortingLayer::Default;
    ShowFirst(stepTutorialFirst, 0);
    Hide(panelDark);
}

}  // namespace morvane
