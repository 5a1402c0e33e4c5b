/*
 * Runs the popup for a resource that the player lacks. Serve records the resource in lacking,
 * passes it on through Constants::TypeTabTop and emits served. OpenShop and OpenVideo branch on
 * lacking later, so without a call to Serve they act for its default, energy.
 */
#include "rewards/shop/RecommendControl.h"

#include "core/Constants.h"
#include "menus/MenuEventListener.h"
#include "platform/animation/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/ScrollView.h"
#include "rewards/UIItemControl.h"
#include "ui/Showing.h"

namespace morvane {

void RecommendControl::OnStart() {
    btnClose->clicked.Connect(this, &RecommendControl::CloseRecommend);
}

void RecommendControl::Serve(int type) {
    lacking = type;
    Constants::TypeTabTop = type;
    served.Emit(type);
}

void RecommendControl::OpenShop() {
    Hide(MenuEventListener::instance->spinWheelObject, popup);
    MenuEventListener::instance->ItemClick();
    // Set after ItemClick, so that whatever opening the shop has put there is replaced before the
    // page is chosen.
    Constants::TypeTabTop = lacking;

    UIItemControl& shop = *UIItemControl::instance;
    if (lacking == RewardedAdsType::GOLD) shop.OpenPage(shop.listGold, shop.animGoldBtn);
    if (lacking == RewardedAdsType::CRYSTAL) shop.OpenPage(shop.listCrystal, shop.animCrystalBtn);
    if (lacking == RewardedAdsType::ENERGY) {
        // Energy has no page of its own, so this opens the item page and scrolls to its end.
        shop.OpenPage(shop.listItem, shop.animItemBtn);
        slideItemContent->SetScroll(anchor::kBottomLeft);
    }
}

void RecommendControl::OpenVideo() {
    switch (lacking) {
        case RewardedAdsType::GOLD:
            Constants::SetWatchGold(SaturatingAdd(Constants::GetWatchGold(), 1));
            break;
        case RewardedAdsType::CRYSTAL:
            Constants::SetWatchCrystal(SaturatingAdd(Constants::GetWatchCrystal(), 1));
            break;
        case RewardedAdsType::ENERGY:
            Constants::SetWatchEnergy(SaturatingAdd(Constants::GetWatchEnergy(), 1));
            break;
        default: break;
    }
}

void RecommendControl::CloseRecommend() {
    Hide(popup);
}

void RecommendControl::ShowVideoButton(bool isShown) {
    SetShown(newTag, isShown);
    // The inverse of the tag's state, so that the two are not shown together.
    SetShown(greyOvelay, !isShown);
}

}  // namespace morvane
