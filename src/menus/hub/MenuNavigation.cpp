// The menu hub's ways into its screens and back out of them.

#include "core/Constants.h"
#include "menus/CurrentCraft.h"
#include "menus/MenuEventListener.h"
#include "menus/hangar/IndexPlaneUpdate.h"
#include "menus/hangar/ScrollSnapRect.h"
#include "menus/hangar/UIUpgradeControl.h"
#include "menus/hangar/UIUpgradeItem.h"
#include "menus/hangar/UpgradeRankController.h"
#include "online/LoadingSocial.h"
#include "online/SocialController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/KESHMission.h"
#include "rewards/SpinWheel.h"
#include "rewards/UIItemControl.h"
#include "rewards/UIListItem.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialController.h"
#include "ui/Feedback.h"
#include "ui/KESHNotify.h"
#include "ui/Modal.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

// A panel in the back key's order, and how it closes if not by simply hiding.
struct BackStop {
    Showable panel;
    std::function<void()> close = {};
};

}  // namespace

// The gate for press handlers. It refuses everything while the first-run tutorial is showing and
// otherwise plays the click, so a handler should call it once and before it changes anything.
bool MenuEventListener::AcceptPress() {
    if (TutorialController::FirstRunShowing()) return false;
    PlayClick();
    return true;
}

// The three parts go together: Back2Click looks at LastCanvas alone to tell whether the craft view
// is up.
void MenuEventListener::ShowCraftView(bool shown) {
    for (const Showable part : {Showable(showCanvas), Showable(LastCanvas), Showable(itemShop)})
        SetShown(part, shown);
}

void MenuEventListener::ItemClick() {
    // While this is set, the back key treats an open shop page as part of the shop window, not as
    // a page opened from the header.
    isShopClick = true;
    ShowCraftView(false);
    Hide(LastUpgradeCanvas);
    Show(itemCanvas);
    Constants::TypeTabTop = RewardedAdsType::ENERGY;
}

void MenuEventListener::ItemShopClick() {
    OpenShopPage(listItem, RewardedAdsType::ENERGY);
}

void MenuEventListener::GoldClick() {
    OpenShopPage(listGold, RewardedAdsType::GOLD);
}

void MenuEventListener::CrystalClick() {
    OpenShopPage(listCrystal, RewardedAdsType::CRYSTAL);
}

void MenuEventListener::EnergyClick() {
    OpenShopPage(listEnergy, RewardedAdsType::ENERGY);
}

// Shows one page and hides the other three, so moving from one page to another needs no close in
// between. The page must be one of the four in the loop, or none of them is shown.
void MenuEventListener::OpenShopPage(const Ref<SceneObject>& page, int tab) {
    if (!AcceptPress() || isShowSpin) return;
    Show(bgShop);
    for (const auto& other : {listItem, listGold, listCrystal, listEnergy}) SetShown(other, other == page);
    Constants::TypeTabTop = tab;
    isShowPopupItem = true;
    if (UIListItem::instance) UIListItem::instance->CheckEnableButton();
}

void MenuEventListener::CloseGoldClick() {
    if (!TutorialController::FirstRunShowing()) CloseShopPage(listGold);
}

void MenuEventListener::ColseCrystalClick() {
    CloseShopPage(listCrystal);
}

void MenuEventListener::CloseEnergyClick() {
    CloseShopPage(listEnergy);
}

void MenuEventListener::CloseShopPage(const Ref<SceneObject>& page) {
    // During the level 4 tutorial a close press belongs to the tutorial, and the page stays open
    // unless the tutorial closes it.
    if (const auto& tutorial = TutorialController::instance; tutorial && tutorial->isTutorialLevel4) {
        return tutorial->CheckTutorialLevel4();
    }
    Hide(page);
    ColsevnClick();
}

void MenuEventListener::ColsevnClick() {
    Hide(bgShop);
    isShowPopupItem = false;
    // The shop window may lie beneath, with a tab still raised and the stocks from before a purchase.
    if (UIItemControl::instance) UIItemControl::instance->GetDefault();
}

void MenuEventListener::UpgradeClick() {
    if (!AcceptPress() || !CurrentCraft::IsOwned()) return;
    const std::string pending = Constants::GetNamePlaneUpgrade();
    // A pending upgrade blocks the other craft, but the craft that is being upgraded can still be
    // opened.
    if (!pending.empty() && pending != CurrentCraft::Table().name) {
        return ShowRefusal(fmt::format("Please wait while '{}' upgrade!", pending));
    }
    OpenUpgrade();
}

// Also the way back from a shop that was opened over the upgrade screen, so the ownership and
// pending checks stay in UpgradeClick.
void MenuEventListener::OpenUpgrade() {
    Show(LastUpgradeCanvas);
    Hide(itemCanvas);
    ShowCraftView(false);
    UIUpgradeControl::instance->SetAnimationMain();
    IndexPlaneUpdate::instance->SetInfoIndex();
    isUpgradeOpen = true;
}

void MenuEventListener::ClickUpRank() {
    // The screen would otherwise come to describe one craft and spend the cards of another.
    planeScroller->KeepThisCraft();
    Show(panelUpgradeRank);
}

void MenuEventListener::ClickBox() {
    Show(boxPanel);
}

void MenuEventListener::ShowInfo() {
    if (AcceptPress()) Show(panelInfo);
}

void MenuEventListener::ShowSetting() {
    if (AcceptPress() && !isClick) Show(panelSetting);
}

void MenuEventListener::ShowAchievement() {
    if (AcceptPress() && KESHMission::mIns) KESHMission::mIns->mmmShowAchievements();
}

void MenuEventListener::ShowDailyMission() {
    if (AcceptPress() && KESHMission::mIns) KESHMission::mIns->mmmShowDailyMission();
}

void MenuEventListener::ShowDailyBonus() {
    if (!TutorialController::FirstRunShowing()) Show(dailyRewardPanel);
}

void MenuEventListener::ShowSpinWheel() {
    if (!AcceptPress() || !spinWheelObject) return;
    // A press while the wheel is already up asks it to cancel instead of opening it again.
    if (IsShown(spinWheelObject)) return SpinWheel::instance->SpinCancel();
    // While this is set, OpenShopPage and ShowRecommend open nothing over the wheel.
    isShowSpin = true;
    Show(luckyWheel, panelTurn, spinWheelObject);
    ShowCraftView(false);
}

void MenuEventListener::ongiftcodeclick() {
    Show(panelGiftCode);
}

// Leaves the shop and the upgrade screen at once. Both flags must be cleared here, or a later back
// press would return to an upgrade screen that the player has left.
void MenuEventListener::BackClick() {
    Hide(itemCanvas, LastUpgradeCanvas);
    ShowCraftView(true);
    Show(canvasTop);
    isShopClick = false;
    isUpgradeOpen = false;
}

// One press undoes one thing: an open panel first, then a view. Only when neither is left does it
// offer to quit, or bring the craft view back if that is hidden.
void MenuEventListener::Back2Click() {
    if (UITutorialController::instance && IsShown(UITutorialController::instance->panelDark)) return;
    PlayClick();
    if (CloseOnePanel() || LeaveOneView()) return;
    IsShown(LastCanvas) ? Show(quitPanel) : ShowCraftView(true);
}

// Closes the first panel showing in the order below and tells whether the press was used. A null
// entry stands for a panel that takes no part in this press.
bool MenuEventListener::CloseOnePanel() {
    const Ref<SocialController>& social = SocialController::instance;
    // True for a shop page opened from the header and not from the shop window. With such a page
    // over the rank panel, the first press closes the page and clears isShowPopupItem, and the
    // next press finds the rank panel back in the order.
    const bool headerPageOpen = isShowPopupItem && !isShopClick;
    // Built anew for each press, since the instances and headerPageOpen can change between
    // presses. Earlier entries win, so a panel that can lie over another must stand before it.
    const BackStop order[] = {
        {social ? social->panelEnoughRecommend : nullptr},
        // The header can open a shop page over these two, which then wait their turn.
        {headerPageOpen ? nullptr : boxPanel},
        {headerPageOpen ? nullptr : panelUpgradeRank, [] { UpgradeRankController::instance->ClickClose(); }},
        {popupUnlockPlane},
        {social ? social->popupReward : nullptr},
        {KESHNotify::mIns, [] { KESHNotify::mIns->mmmHide(); }},
        {panelSkipTime},
        {popupGetPlane},
        {panelUpgradeItem, [] { UIUpgradeItem::instance->Cancel(); }},
        {headerPageOpen ? bgShop : nullptr,
         [this] {
             Hide(listItem, listGold, listCrystal, listEnergy);
             ColsevnClick();
         }},
        {KESHMission::mIns},
        {panelSetting},
        {popupRecommend},
        {LoadingSocial::instance},
        {panelInfo},
        {panelOnlineGift},
    };

    // A dialog that has no place in that order, and isn't one of the views, answers the key itself.
    if (const Modal* top = Modal::Topmost()) {
        const auto isTop = [top](Showable panel) { return panel.Get() == &top->Object(); };
        // These are left to LeaveOneView, which also resets the flags that go with them. Closed as
        // plain dialogs, they would leave isShowSpin, isShopClick or isShowPopupItem set.
        const Showable views[] = {LastUpgradeCanvas, itemCanvas,  spinWheelObject, listItem,
                                  listGold,          listCrystal, listEnergy,      bgShop};
        if (std::ranges::none_of(order, isTop, &BackStop::panel) && std::ranges::none_of(views, isTop)) {
            return Modal::CloseTopmost();
        }
    }

    const auto* stop = std::ranges::find_if(order, IsShown, &BackStop::panel);
    if (stop == std::end(order)) return false;
    stop->close ? stop->close() : Hide(stop->panel);
    return true;
}

// Leaves the topmost of the four views. False means that none of them was showing, which lets
// Back2Click go on to the quit panel.
bool MenuEventListener::LeaveOneView() {
    if (IsShown(LastUpgradeCanvas)) {
        BackClick();
    } else if (IsShown(spinWheelObject)) {
        // The wheel stays while isClick is set, but the press still counts as used. Returning
        // false would send Back2Click on to the craft view or the quit panel.
        if (isClick) return true;
        Hide(panelTurn, spinWheelObject, luckyWheel);
        ShowCraftView(true);
        isShowSpin = false;
    } else if (IsShown(bgShop)) {
        // This has to come before the lists are hidden, as it tests whether listItem is still
        // showing.
        if (IsShown(listItem) && UIItemControl::instance) UIItemControl::instance->CloseItem();
        Hide(listItem, listGold, listCrystal, listEnergy);
        ColsevnClick();
    } else if (IsShown(itemCanvas)) {
        isShopClick = false;
        // ItemClick hides the upgrade canvas but leaves isUpgradeOpen set, so a shop opened from
        // the upgrade screen leads back there, and any other leads to the craft view.
        isUpgradeOpen ? OpenUpgrade() : BackClick();
        CheckLockPlane(Constants::currentPlane);
    } else {
        return false;
    }
    return true;
}

}  // namespace morvane
