/*
 * Runs the popup that raises the booster chosen in PanelInfo by one level per purchase. Fill
 * describes the current and the next level and keeps the price that Upgrade then charges.
 * Celebrate plays the effects afterwards and fills the popup again from the new level. isClick
 * spans that animation and holds off both a second purchase and closing through Cancel.
 */
#include "menus/hangar/UIUpgradeItem.h"

#include <fmt/format.h>

#include "menus/hangar/PanelInfo.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tutorial/TutorialController.h"
#include "ui/Feedback.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr float kEffectGap = 0.3f;
constexpr float kAnimationSeconds = 0.8f;
constexpr float kCloseDelay = 0.8f;

const Booster& Chosen() {
    return Booster::Of(PanelInfo::instance->typeUpgrade);
}

}  // namespace

void UIUpgradeItem::OnCreate() {
    instance = this;
    btnUpgrade->clicked.Connect(this, &UIUpgradeItem::Upgrade);
    btnCancel->clicked.Connect(this, &UIUpgradeItem::Cancel);
}

void UIUpgradeItem::OnEnable() {
    upgradeSuccess = false;
    Fill();
}

void UIUpgradeItem::OnDisable() {
    // Closing from outside in mid-animation could otherwise leave the flag set, and Upgrade and
    // Cancel would do nothing at the next opening.
    isClick = false;
    // The panel behind shows the booster levels, which a purchase has changed; while a scene
    // unloads, that panel may already be gone.
    if (!Scenes::Unloading()) PanelInfo::instance->CheckIndex();
}

void UIUpgradeItem::Fill() {
    const Booster& booster = Chosen();
    SetShown(coin, booster.currency == Currency::Gold);
    SetShown(crystal, booster.currency == Currency::Crystals);
    // At the maximum there is no next level to describe, so the popup closes by itself after
    // kCloseDelay.
    if (booster.IsAtMaximum()) {
        After(kCloseDelay, &UIUpgradeItem::Cancel);
        return;
    }
    Describe(now, booster.Level());
    Describe(next, booster.Level() + 1);
    cost = booster.At(booster.Level() + 1).cost;
    txtCost->SetNumber(cost);
}

void UIUpgradeItem::Describe(const LevelView& view, int level) const {
    const Booster& booster = Chosen();
    const std::array icons{iconMissile, iconSupport, iconShield};
    // The enum counts from 1 and the icons from 0: typeSupport is 2 and takes icon 1.
    view.iconUpgrade->sprite = icons.at(static_cast<std::size_t>(PanelInfo::instance->typeUpgrade) - 1);
    view.txtTitle->SetText(fmt::format("{} - LEVEL {}", booster.name, level));
    const BoosterLevel row = booster.At(level);
    for (std::size_t line = 0; line < row.values.size(); ++line) {
        view.txtInfo[line]->SetText(booster.valueNames[line]);
        view.txtIndex[line]->SetText(row.values[line]);
    }
}

void UIUpgradeItem::Upgrade() {
    const Booster& booster = Chosen();
    if (isClick || booster.IsAtMaximum()) return;
    upgradeSuccess = false;
    if (!PayForUpgrade(booster.currency, cost)) return;
    // In the same frame as the price, so that quitting during the animation loses nothing.
    booster.SetLevel(booster.Level() + 1);
    isClick = true;
    Run(Celebrate());
}

Task UIUpgradeItem::Celebrate() {
    // The effects start one after another: three of them would take 0.9 seconds before the
    // animator is set off.
    for (const auto& spark : effect) {
        ShowAnew(spark);
        co_await Seconds(kEffectGap);
    }
    animUpgrade->SetBool("isUpgrade", true);
    co_await Seconds(kAnimationSeconds);

    PlayUpgradeSound();
    ShowToast(fmt::format("UPGRADE {} - LEVEL {} SUCCESSFUL !", Chosen().name, Chosen().Level()));
    // If the level just reached is the last, Fill schedules Cancel, which can close the popup
    // because isClick is cleared below before that delay ends.
    Fill();
    if (PanelInfo::instance->typeUpgrade == TypeUpgradeItem::typeMissile && TutorialController::instance) {
        TutorialController::instance->CheckTutorialLevel3();
    }
    animUpgrade->SetBool("isUpgrade", false);
    upgradeSuccess = true;
    isClick = false;
}

void UIUpgradeItem::Cancel() {
    if (!isClick) Object().SetActive(false);
}

}  // namespace morvane
