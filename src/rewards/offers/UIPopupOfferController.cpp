/*
 * Fills the offers' popup from PopupOfferController and keeps it current. That controller holds
 * the shared state: listIndex, indexSelected, levelOfferPackage and restTime. A turn of the pager
 * leads to ShowSelected, which has the controller select an offer and then puts the result into
 * the texts and marks. While the popup is open, a task rechecks the offers every second and closes
 * it once their number changes.
 */
#include "rewards/offers/UIPopupOfferController.h"

#include "battle/results/WinControl.h"
#include "core/Constants.h"
#include "core/Duration.h"
#include "menus/MenuEventListener.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "rewards/offers/PopupOfferController.h"
#include "rewards/offers/ScrollSnapRectOffer.h"
#include "ui/PopupManager.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

// Lets the result screen play its own entrance first.
constexpr float kSecondsAfterResult = 2.0f;

PopupOfferController& Offers() {
    return *PopupOfferController::instance;
}

}  // namespace

void UIPopupOfferController::OnStart() {
    if (!PopupOfferController::instance) return;
    scroller->turned.Connect(this, &UIPopupOfferController::ShowSelected);
    WinControl::shown.Connect(this, &UIPopupOfferController::CheckAfterBattle);
    if (!MenuEventListener::instance) return;
    PopupManager::goldShopWanted.Connect(this, &UIPopupOfferController::CloseOffer);
    Offers().ShowOffer();
    CheckShowBtnOffer();
}

void UIPopupOfferController::CheckAfterBattle() {
    // A copy and not a reference, so that it still holds the ids from before ShowOffer. With {1,
    // 3} here, a shown offer 3 opens nothing, while a shown offer 2 opens the popup.
    const std::vector<int> before = Offers().listIndex;
    Offers().ShowOffer();
    const LevelOffer* shown = Offers().levelOfferPackage;
    if (shown && std::ranges::count(before, shown->id) == 0) {
        After(kSecondsAfterResult, &UIPopupOfferController::Present);
    }
}

void UIPopupOfferController::CheckShowBtnOffer() {
    if (!MenuEventListener::instance) return;
    SetShown(MenuEventListener::instance->btnLevelOffer, !Offers().listIndex.empty());
    Offers().indexSelected = 0;
}

void UIPopupOfferController::OpenOffer() {
    Offers().ShowOffer();
    // In the menu this also sets indexSelected back to 0, so the popup opens on its first page.
    CheckShowBtnOffer();
    if (!Offers().listIndex.empty()) Present();
}

void UIPopupOfferController::Present() {
    const std::vector<int>& running = Offers().listIndex;
    // The index into pages is unchecked, so the popup needs at least as many pages as there are
    // offers running at once.
    for (std::size_t page = 0; page < running.size(); ++page) {
        const LevelOffer& offer = *Offers().levelOffer.at(running[page]);
        pages[page].txtName->SetText(offer.namePackage);
        pages[page].txtInfo->SetText(offer.infoPackage);
        pages[page].picture->sprite = craftPictures[offer.craft];
    }
    // Read before Show, so that the pager goes to this page whatever waking the popup does to
    // indexSelected.
    const int page = Offers().indexSelected;
    Show(other);
    scroller->SetPage(page);
    clock_.Stop();
    clock_ = Run(KeepTime());
}

// Closes the popup when any of its pages runs out, so that no press meant for one offer buys another.
Task UIPopupOfferController::KeepTime() {
    const std::size_t running = Offers().listIndex.size();
    // The count is taken before the first check, so an offer that has run out by the time of
    // opening closes the popup before any text is set.
    for (Offers().CheckTimeOffer(); Offers().listIndex.size() == running; Offers().CheckTimeOffer()) {
        ShowSelected();
        co_await RealSeconds(1.0f);
    }
    CloseOffer();
}

void UIPopupOfferController::ShowSelected() {
    Offers().SelectItem();
    const LevelOffer& offer = *Offers().levelOfferPackage;
    const bool owned = Constants::GetLockPlane(offer.craft) != 0;
    txtTime->SetText(FormatDuration(static_cast<int>(Offers().restTime)));
    txtPrice->SetText(offer.pricePackage);
    SetShown(btnBuy, !owned);
    SetShown(ownedMark, owned);
}

void UIPopupOfferController::BuyPack() {
    const std::size_t running = Offers().listIndex.size();
    Offers().BuyPackage();
    Offers().listIndex.size() == running ? ShowSelected() : CloseOffer();
}

void UIPopupOfferController::CloseOffer() {
    clock_.Stop();
    Hide(other);
    Offers().CheckListIndex();
    Offers().CheckTimeOffer();
    Offers().restTime = -1.0f;
    CheckShowBtnOffer();
}

}  // namespace morvane
