/*
 * Records that the prompt was answered, then thanks the player at once for a low rating or first
 * goes through the store's review for the highest.
 */
#include "services/KESHRate.h"

#include "platform/outside/Outside.h"
#include "platform/storage/Settings.h"
#include "services/KESHFireBase.h"
#include "ui/Feedback.h"

namespace morvane {
namespace {

constexpr std::string_view kThanks =
    "Thank you very much . We will strive to perfect our products. Have a nice day.";

}  // namespace

void KESHRate::OnStart() {
    if (Settings::GetInt(mTextRate) != 0) Object().Destroy();
}

void KESHRate::mmmRateLow(int stars) {
    RecordAnswer(stars);
    ShowToast(kThanks);
    Object().Destroy();
}

void KESHRate::mmmRateHigh() {
    // Recorded before the store is asked, so OnStart removes the prompt in the next run even if no
    // ticket comes.
    RecordAnswer(kMostStars);
    Outside::Store().RequestTicket({this, &KESHRate::OnTicket});
}

void KESHRate::RecordAnswer(int stars) const {
    Settings::SetInt(mTextRate, 1);
    KESHFireBase::runKESHRateStar(stars);
}

void KESHRate::OnTicket(const std::optional<ReviewTicket>& ticket) {
    if (!ticket) return;
    _playReviewInfo = ticket;
    Outside::Store().Launch(*ticket, {this, &KESHRate::OnReviewEnded});
}

// Hides the object rather than destroying it; the ticket is dropped only if the review ended
// without an error.
void KESHRate::OnReviewEnded(bool withoutError) {
    ShowToast(kThanks);
    Object().SetActive(false);
    if (withoutError) _playReviewInfo.reset();
}

}  // namespace morvane
