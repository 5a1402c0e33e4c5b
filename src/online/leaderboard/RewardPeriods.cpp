/*
 * Keeps two dates per tab: the start of the current period and the date up to which the reward is
 * settled; a reward is open while the second lies before the first. Load must come first, because
 * until then both dates are the epoch and every tab passes for settled. Settling writes the date
 * to the settings under the tab's key.
 */
#include "online/leaderboard/RewardPeriods.h"

#include "core/StoredDate.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/storage/Settings.h"

namespace morvane {
namespace {

using namespace std::chrono;

// Far enough back to lie before the previous period.
constexpr std::array<days, kTabCount> kTestBackdating{days(14), days(40), days(40)};
constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

std::string KeyOf(int tab) {
    return fmt::format("sdt{}", tab);
}

CivilTime Midnight(local_days date) {
    return CivilTime::FromMilliseconds(milliseconds(date.time_since_epoch()).count());
}

}  // namespace

void RewardPeriods::Load(bool isTest) {
    const CivilTime now = Clock::LocalNow();
    const Date today{days(now.DayNumber())};
    // Weekday subtraction wraps to 0 to 6 days, so weeks start on Sunday: a Wednesday goes back 3
    // days. On the 14th, the month's start is 13 days back.
    const Date weekStart = today - (weekday(today) - Sunday);
    const Date monthStart = today - days(now.day - 1);
    arrDateTimeFisrt = {weekStart, monthStart, monthStart};

    for (int tab = 0; tab < kTabCount; ++tab) {
        if (const auto stored = ReadDate(KeyOf(tab))) {
            arrDateTime[tab] = Date(days(stored->DayNumber()));
            Log::Debug("AAAA DateTimes Not {}", FormatDate(*stored));
        } else {
            Store(tab, arrDateTimeFisrt[tab] - (isTest ? kTestBackdating[tab] : days(0)));
            if (tab == kWeekTab) Log::Debug("AAAA Time Sub {}", FormatDate(Midnight(arrDateTime[tab])));
        }
    }
    Log::Debug("AAAA Day Of Week: {}", kWeekdays[weekday(today).c_encoding()]);
    Log::Debug("AAAA Day Of Month: {}", now.day);
    Log::Debug("AAAA Save Week : {}", FormatDate(Midnight(weekStart)));
    Log::Debug("AAAA Save Month : {}", FormatDate(Midnight(monthStart)));
}

double RewardPeriods::SecondsLeft(int tab) const {
    const Date start = arrDateTimeFisrt.at(tab);
    // The month is added on the calendar, and a start on the 1st always has a counterpart in the
    // next month.
    const Date end = tab == kWeekTab ? start + weeks(1) : Date(year_month_day(start) + months(1));
    return duration<double>(end.time_since_epoch() - milliseconds(Clock::LocalNow().Milliseconds())).count();
}

void RewardPeriods::Store(int tab, Date settled) {
    arrDateTime.at(tab) = settled;
    WriteDate(KeyOf(tab), Midnight(settled));
    Settings::Save();
}

}  // namespace morvane
