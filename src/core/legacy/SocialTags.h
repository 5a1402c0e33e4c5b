#pragma once

#include <string_view>

namespace morvane {

// The tags of the social features' entries in the earlier version's profile.
struct SocialTags {
    static constexpr std::string_view TAG_HIGH_SCORE = "highScore";
    static constexpr std::string_view TIME_COUNT_NOW = "timeCountNow";
    static constexpr std::string_view GIFT_NUMBER_OF_TIME = "giftNumberOfTime";
    static constexpr std::string_view SEND_GIFT = "sendGift";
    static constexpr std::string_view PROCESS_COUNT_TIME = "processCountTime";
};

}  // namespace morvane
