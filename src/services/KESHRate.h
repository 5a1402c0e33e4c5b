#pragma once

#include <optional>
#include <string>

#include "platform/outside/StoreReview.h"
#include "platform/scene/Component.h"

namespace morvane {

// The prompt to rate the game. Once it has been answered it never shows again.
class KESHRate final : public Component {
public:
    static constexpr int kMostStars = 5;

    std::string mTextRate = "mkeshgr";  // the key that records the answer

    void mmmRateLow(int stars);
    // Five stars lead on to the store's review. If the store refuses, the prompt stays.
    void mmmRateHigh();

    void OnStart() override;

private:
    void RecordAnswer(int stars) const;
    void OnTicket(const std::optional<ReviewTicket>& ticket);
    void OnReviewEnded(bool withoutError);

    std::optional<ReviewTicket> _playReviewInfo;
};

}  // namespace morvane
