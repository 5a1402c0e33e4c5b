#pragma once

#include <array>
#include <chrono>

namespace morvane {

// The leaderboard's tabs. The region's list goes by the month too.
enum LeaderboardTab : int { kWeekTab, kMonthTab, kRegionTab, kTabCount };

// For each tab, when its current period began and up to which period its rank reward is settled.
class RewardPeriods {
public:
    // Reads the calendar, once for the run, and the stored dates. A new player starts out settled, unless
    // `isTest` backdates them.
    void Load(bool isTest);

    bool IsSettled(int tab) const { return arrDateTime.at(tab) >= arrDateTimeFisrt.at(tab); }
    void Settle(int tab) { Store(tab, arrDateTimeFisrt.at(tab)); }
    // Until the tab's period ends; negative once it has.
    double SecondsLeft(int tab) const;

private:
    using Date = std::chrono::local_days;

    void Store(int tab, Date settled);

    std::array<Date, kTabCount> arrDateTimeFisrt{};
    std::array<Date, kTabCount> arrDateTime{};
};

}  // namespace morvane
