#include "core/KnownTime.h"

#include <cmath>

#include "core/DateTimeUtil.h"
#include "core/PlayerPrefKeys.h"
#include "core/TimeAway.h"
#include "platform/storage/Settings.h"

namespace morvane {

std::int64_t KnownTime::Now() {
    const std::int64_t clock = Clock::NowMilliseconds();
    const float left = Settings::GetFloat(PlayerPrefKeys::quitTime);
    if (left <= 0) return clock;
    // The quit time is rounded to a float's steps, either way; the step below it had surely passed.
    return TimeAway::Latest(DateTimeUtil::InstantOrNow(std::nextafter(left, 0.0f)), clock);
}

}  // namespace morvane
