#pragma once

#include <string_view>

namespace morvane {

// The settings that carry a panel's countdown through the time that the panel is closed.
struct StoredCountdown {
    std::string_view leftKey;         // Seconds left at the closing.
    std::string_view secondOfDayKey;  // The closing by the device's clock: all that older saves know of it.
    std::string_view instantKey;      // The closing in milliseconds since 1970, as text.
    int leftByDefault = 0;

    void Store(int secondsLeft) const;
    // Takes the time away off the stored seconds, and returns what remains. The time away is counted to
    // KnownTime's present, as TimeAway says.
    int Resume() const;
    // Whether it has yet to run.
    bool IsUnused() const;
};

}  // namespace morvane
