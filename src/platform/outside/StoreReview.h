#pragma once

#include <optional>
#include <string>

#include "platform/base/Callback.h"

namespace morvane {

class PendingCalls;

// The store's permission to run one review.
struct ReviewTicket {
    std::string token;
};

// The store that the game came from. Answers come in a later frame.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    // `done` hears nothing in place of a ticket if the store reports an error.
    virtual void RequestTicket(Callback<const std::optional<ReviewTicket>&> done) = 0;
    // `done` hears, when the flow has ended, whether it went without error.
    virtual void Launch(const ReviewTicket& ticket, Callback<bool> done) = 0;
    // The game's own page; empty if it has none.
    virtual std::string PageUrl() const = 0;

    // Opens that page in the browser, if there is one.
    void OpenPage() const;
};

// A review that ends at once, and the page given in the service settings.
class InstantStoreReview final : public StoreReview {
public:
    InstantStoreReview(std::string pageUrl, PendingCalls& answers)
        : pageUrl_(std::move(pageUrl)), answers_(answers) {}

    void RequestTicket(Callback<const std::optional<ReviewTicket>&> done) override;
    void Launch(const ReviewTicket& ticket, Callback<bool> done) override;
    std::string PageUrl() const override { return pageUrl_; }

private:
    std::string pageUrl_;
    PendingCalls& answers_;
};

}  // namespace morvane
