#include "core/DateTimeUtil.h"

#include <algorithm>

#include "platform/outside/Outside.h"

namespace morvane {
namespace {

constexpr std::int64_t kMillisecondsFromYear1To1970 = 62'135'596'800'000;
// In the year 9892. A save or a server may hold anything, but the calendar has an end.
constexpr double kLatestInstant = 2.5e14f;

}  // namespace

double DateTimeUtil::GetNistTimeExactly() {
    return Outside::Time().NowMilliseconds().value_or(0.0);
}

CivilTime DateTimeUtil::NistTimeToDatetime(float nistTimeInMilliseconds) {
    return Clock::Local(InstantOrNow(nistTimeInMilliseconds));
}

std::int64_t DateTimeUtil::InstantOrNow(double nistTimeInMilliseconds) {
    return nistTimeInMilliseconds > 0
               ? static_cast<std::int64_t>(std::min(nistTimeInMilliseconds, kLatestInstant))
               : Clock::NowMilliseconds();
}

std::int64_t DateTimeUtil::LocalTicks() {
    return (Clock::LocalNow().Milliseconds() + kMillisecondsFromYear1To1970) * kTicksPerMillisecond;
}

}  // namespace morvane
