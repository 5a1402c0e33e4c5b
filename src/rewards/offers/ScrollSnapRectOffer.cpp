/*
 * Turns the pages of the running offers and keeps the controller's selected offer in step with the
 * page. The controller's lists give the number of pages that can be reached, so they must be
 * filled before this is enabled. The arrows are set again after each jump or turn.
 */
#include "rewards/offers/ScrollSnapRectOffer.h"

#include "platform/base/Log.h"
#include "platform/widgets/Button.h"
#include "rewards/offers/PopupOfferController.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

int RunningOffers() {
    // The signed type matters in UpdateArrows, where an empty list must give -1 as the last page.
    return static_cast<int>(PopupOfferController::instance->listIndex.size());
}

}  // namespace

void ScrollSnapRectOffer::OnEnable() {
    SetUpPages();
    SetPage(0);
}

void ScrollSnapRectOffer::SetPage(int page) {
    JumpToPage(page);
    // The page is read back after the jump, so the selection follows where the scroller really is.
    PopupOfferController::instance->indexSelected = CurrentPage();
    UpdateArrows();
}

void ScrollSnapRectOffer::NextScreen() {
    Log::Debug("_Next");
    TurnTo(CurrentPage() + 1);
}

void ScrollSnapRectOffer::PreviousScreen() {
    Log::Debug("_Pre");
    TurnTo(CurrentPage() - 1);
}

void ScrollSnapRectOffer::TurnTo(int page) {
    // A turn past either end glides back to the current page and changes no offer.
    if (page < 0 || page >= RunningOffers()) return LerpToPage(CurrentPage());
    PopupOfferController& offers = *PopupOfferController::instance;
    // This needs the page that is being left, so it comes before LerpToPage.
    PopupOfferController::Rebase(offers.listIndex[CurrentPage()], offers.listTime[CurrentPage()]);
    // SelectItem reads indexSelected, so it has to be set first.
    offers.indexSelected = page;
    offers.SelectItem();
    LerpToPage(page);
    UpdateArrows();
    turned.Emit();
}

void ScrollSnapRectOffer::UpdateArrows() {
    // With two offers, page 0 shows just the next arrow and page 1 just the previous one.
    SetShown(prevButton, CurrentPage() > 0);
    SetShown(nextButton, CurrentPage() < RunningOffers() - 1);
}

}  // namespace morvane
