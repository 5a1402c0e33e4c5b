/*
 * Carries a countdown across the time its panel is closed: Store writes the seconds left and the
 * moment, and Resume takes off the time since then. The stored instant decides how long that was,
 * and the second of the day stands in when there is no instant.
 */
#include "rewards/cards/StoredCountdown.h"

#include <algorithm>

#include "core/Duration.h"
#include "core/KnownTime.h"
#include "core/TimeAway.h"
#include "platform/base/Clock.h"
#include "platform/storage/PlainText.h"
#include "platform/storage/Settings.h"

namespace morvane {
namespace {

std::optional<std::int64_t> ClosingInstant(const StoredCountdown& keys) {
    const auto instant = ParseNumber<std::int64_t>(Settings::GetString(keys.instantKey));
    // An empty optional compares as less than 0, so a missing number and a negative one both come
    // out as no instant.
    return instant >= 0 ? instant : std::nullopt;
}

std::int64_t SecondsAway(const StoredCountdown& keys) {
    if (const auto closing = ClosingInstant(keys))
        return TimeAway::Elapsed(*closing, KnownTime::Now()) / 1000;
    // A closing at second 86000 and a return at second 100 give -85900, which a day's 86400
    // seconds turn into 500.
    const auto sameDay =
        std::int64_t{Clock::LocalNow().SecondOfDay()} - Settings::GetInt(keys.secondOfDayKey);
    return sameDay < 0 ? sameDay + kSecondsPerDay : sameDay;
}

void StoreLeft(const StoredCountdown& keys, int secondsLeft) {
    Settings::SetInt(keys.leftKey, secondsLeft);
    const std::int64_t now = KnownTime::Now();
    const auto closing = ClosingInstant(keys);
    Settings::SetString(keys.instantKey, std::to_string(closing ? TimeAway::Latest(*closing, now) : now));
}

}  // namespace

void StoredCountdown::Store(int secondsLeft) const {
    StoreLeft(*this, secondsLeft);
    Settings::SetInt(secondOfDayKey, Clock::LocalNow().SecondOfDay());
}

int StoredCountdown::Resume() const {
    const int stored = std::max(Settings::GetInt(leftKey, leftByDefault), 0);
    // The clamp makes the cast to int fit and keeps the rest from falling below 0: 7200 stored and
    // 500 away leave 6700, and 9000 away leave 0.
    const int left = stored - static_cast<int>(std::clamp<std::int64_t>(SecondsAway(*this), 0, stored));
    // The instant moves with the seconds, or a game that died now would count this absence again.
    StoreLeft(*this, left);
    return left;
}

bool StoredCountdown::IsUnused() const {
    return !ClosingInstant(*this) && Settings::GetInt(leftKey, leftByDefault) == leftByDefault;
}

}  // namespace morvane
