/*
 * Runs the shop window, where a tab click shows one list, hides the others and records the tab's
 * type in Constants::TypeTabTop. OpenPage and ClosePage also set the menu's isShowPopupItem, so
 * that flag changes along with the pages. The tab handlers do nothing while isClick reports a
 * press on the surface. The object switches itself off at the end of OnCreate, after its close
 * buttons are connected.
 */
#include "rewards/UIItemControl.h"

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "rewards/RewardShower.h"
#include "rewards/UIListItem.h"
#include "rewards/offers/PopupOfferController.h"
#include "rewards/shop/VideoReward.h"
#include "ui/Showing.h"

namespace morvane {

void UIItemControl::OnCreate() {
    instance = this;
    // The header opens the pages too, so their buttons can't wait for the window's first showing.
    ClosePopup1->clicked.Connect(this, &UIItemControl::CloseItem);
    ClosePopup2->clicked.Connect(this, &UIItemControl::Close2);
    ClosePopup3->clicked.Connect(this, &UIItemControl::Close3);
    Object().SetActive(false);
}

void UIItemControl::OnEnable() {
    if (const auto& offers = PopupOfferController::instance) {
        offers->CheckListIndex();
        offers->CheckTimeOffer();
    }
    if (const auto& lists = UIListItem::instance) {
        lists->CheckEnableButton();
        lists->SetCost();
    }
    ChangeText();
    Hide(MenuEventListener::instance->spinWheelObject);
    MenuEventListener::instance->isShowPopupItem = false;
    // The window opens with gold and crystals side by side; only OpenPage narrows it to a single
    // list.
    Show(textShop, listGold, listCrystal);
}

void UIItemControl::OnDisable() {
    // The gold and crystal lists can stay as they are, since OnEnable shows them again.
    Hide(textShop, listItem);
}

bool UIItemControl::isClick() const {
    return surface->IsPressed();
}

void UIItemControl::ItemClick() {
    ClickTab(listItem, RewardedAdsType::ENERGY, animItemBtn);
}

void UIItemControl::GoldClick() {
    ClickTab(listGold, RewardedAdsType::GOLD);
}

void UIItemControl::CrystalClick() {
    ClickTab(listCrystal, RewardedAdsType::CRYSTAL);
}

void UIItemControl::ComboClick() {
    // No page is passed, so the lists are hidden, and handing back the current type leaves
    // TypeTabTop unchanged.
    ClickTab(nullptr, Constants::TypeTabTop, animComboBtn);
}

void UIItemControl::ClickTab(const Ref<SceneObject>& page, int type, const Ref<Animator>& tab) {
    if (isClick()) return;
    OpenPage(page, tab);
    Constants::TypeTabTop = type;
}

void UIItemControl::FreeClick() {
    // The award sits in the callback, so the press alone grants nothing.
    if (!isClick()) WatchVideo({this, [] { Award(catalogue::kWindowVideo); }});
}

void UIItemControl::OpenPage(const Ref<SceneObject>& page, const Ref<Animator>& tab) {
    if (tab) tab->Play("ShopTabMove");
    for (const auto& other : {listItem, listGold, listCrystal, listEnergy}) SetShown(other, other == page);
    Show(bgShop);
    MenuEventListener::instance->isShowPopupItem = true;
}

void UIItemControl::ClosePage(Animator& tab) {
    tab.Play("ShopTabIdie");
    Hide(listItem, listGold, listCrystal, listEnergy, bgShop);
    MenuEventListener::instance->isShowPopupItem = false;
    ChangeText();
}

void UIItemControl::GetDefault() {
    // Each pass hides the same pages again; what differs is the tab sent back to its idle
    // animation. All four animators must be set, whereas OpenPage accepts an empty one.
    for (const auto& tab : {animItemBtn, animGoldBtn, animCrystalBtn, animComboBtn}) ClosePage(*tab);
}

void UIItemControl::ChangeText() {
    ShowStocks(*totalRocket, *totalSupport, *totalShield);
}

}  // namespace morvane
