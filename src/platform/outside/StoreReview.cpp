/*
 * Answers review requests with success through PendingCalls, without running a review, and opens
 * the store's page in the browser.
 */
#include "platform/outside/StoreReview.h"

#include "platform/base/PendingCalls.h"
#include "platform/outside/Device.h"

namespace morvane {

void StoreReview::OpenPage() const {
    if (const std::string url = PageUrl(); !url.empty()) Device::OpenUrl(url);
}

void InstantStoreReview::RequestTicket(Callback<const std::optional<ReviewTicket>&> done) {
    // The optional holds a ticket, if a blank one, because an empty optional would report an
    // error.
    answers_.Post(std::move(done), std::optional(ReviewTicket{}));
}

void InstantStoreReview::Launch(const ReviewTicket&, Callback<bool> done) {
    answers_.Post(std::move(done), true);
}

}  // namespace morvane
