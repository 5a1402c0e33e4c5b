#pragma once

#include <string_view>

#include "platform/base/Signal.h"

namespace morvane {

// What the player's state tells the screens above it.
struct CoreSignals {
    // A positive amount is about to be added by AddCoin: the achievements and the daily missions count it.
    static Signal<int>& goldEarned;
    // AddCoin has stored the new balance: the battle header checks its hit reward.
    static Signal<>& goldAdded;
    // The battle's new score: the header shows it (see Constants::FormatScore), an online match ranks it.
    static Signal<int>& scoreChanged;
    // The new hit streak, for the battle header.
    static Signal<int>& hitChanged;

    // Each frame while energy is below its cap: the seconds to the next point.
    static Signal<int>& energyCountdown;
    // A point of energy has come back: the menu and the level map refresh their headers.
    static Signal<>& energyRegenerated;

    // A calendar day has begun and had its reset: the menu shows the day's free spin.
    static Signal<>& dayBegan;

    // A cloud record has replaced the progress: the menu refreshes its craft, then its header.
    static Signal<>& progressRestored;
    // The cloud save wants the message dialog: a title and a text with Yes (and its action) and No, or with
    // OK.
    static Signal<std::string_view, std::string_view, Callback<>>& questionAsked;
    static Signal<std::string_view, std::string_view>& messageRaised;
};

}  // namespace morvane
