#include "online/leaderboard/RewardPeriods.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/storage/PlainText.h"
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

std::string Format(local_days date) {
    const year_month_day parts(date);
    return fmt::format("{:04}/{:02}/{:02}", static_cast<int>(parts.year()),
                       static_cast<unsigned>(parts.month()), static_cast<unsigned>(parts.day()));
}

std::optional<local_days> Parse(std::string_view text) {
    const auto pieces = Split(text, '/');
    if (pieces.size() != 3) return std::nullopt;
    const auto number = [&](std::size_t index) { return ParseNumber<short>(pieces[index]).value_or(0); };
    const year_month_day date = year(number(0)) / number(1) / number(2);
    return date.ok() ? std::optional(local_days(date)) : std::nullopt;
}

}  // namespace

void RewardPeriods::Load(bool isTest) {
    const CivilTime now = Clock::LocalNow();
    const Date today{days(now.DayNumber())};
    const Date weekStart = today - (weekday(today) - Sunday);
    const Date monthStart = today - days(now.day - 1);
    arrDateTimeFisrt = {weekStart, monthStart, monthStart};

    for (int tab = 0; tab < kTabCount; ++tab) {
        if (const auto stored = Parse(Settings::GetString(KeyOf(tab)))) {
            arrDateTime[tab] = *stored;
            Log::Debug("AAAA DateTimes Not {}", Format(*stored));
        } else {
            Store(tab, arrDateTimeFisrt[tab] - (isTest ? kTestBackdating[tab] : days(0)));
            if (tab == kWeekTab) Log::Debug("AAAA Time Sub {}", Format(arrDateTime[tab]));
        }
    }
    Log::Debug("AAAA Day Of Week: {}", kWeekdays[weekday(today).c_encoding()]);
    Log::Debug("AAAA Day Of Month: {}", now.day);
    Log::Debug("AAAA Save Week : {}", Format(weekStart));
    Log::Debug("AAAA Save Month : {}", Format(monthStart));
}

double RewardPeriods::SecondsLeft(int tab) const {
    const Date start = arrDateTimeFisrt.at(tab);
    const Date end = tab == kWeekTab ? start + weeks(1) : Date(year_month_day(start) + months(1));
    return duration<double>(end.time_since_epoch() - milliseconds(Clock::LocalNow().Milliseconds())).count();
}

void RewardPeriods::Store(int tab, Date settled) {
    arrDateTime.at(tab) = settled;
    Settings::SetString(KeyOf(tab), Format(settled));
    Settings::Save();
}

}  // namespace morvane
