/*
 * Supplies the current time in milliseconds since 1970, either from the device's clock or from a
 * web request. The web path sends one blocking request, looks in the reply body for a time
 * attribute in microseconds, checks its range and scales it down. Whatever yields no usable number
 * falls back to the device's clock, so the result is empty only for an error status.
 */
#include "platform/outside/TimeService.h"

#include <cctype>

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/PlainText.h"

namespace morvane {
namespace {

constexpr auto kPathAndQuery = "/actualtime.cgi?lzbc=m0rv4n";
constexpr std::chrono::seconds kTimeout{10};
constexpr double kMicrosecondsPerMillisecond = 1000.0;
// A reply outside these can't be the present: it is as unreadable as one with no time in it.
constexpr std::int64_t kEarliestMicroseconds = 1'577'836'800'000'000;  // 2020-01-01
constexpr std::int64_t kLatestMicroseconds = 7'258'118'400'000'000;    // 2200-01-01

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The number in the first time="..." that isn't the tail of a longer name.
std::optional<std::int64_t> TimeAttribute(std::string_view body) {
    constexpr std::string_view kOpening = "time=\"";
    for (std::size_t at = 0; (at = body.find(kOpening, at)) != std::string_view::npos; ++at) {
        // In `uptime="5"` the match starts after a `p`, so the search moves on; after a space or
        // at the very start of the body it counts.
        if (at > 0 && IsWordCharacter(body[at - 1])) continue;
        const std::string_view rest = body.substr(at + kOpening.size());
        // Without a closing quote, find gives npos and the whole rest of the body goes to the
        // parser. The first match decides: if it doesn't parse, later ones aren't tried.
        return ParseNumber<std::int64_t>(rest.substr(0, rest.find('"')));
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> DeviceTime::NowMilliseconds() {
    return static_cast<double>(Clock::NowMilliseconds());
}

std::optional<double> InternetTime::NowMilliseconds() {
    const HttpResponse response = Http::SendBlocking({
        .url = url_ + kPathAndQuery,
        .headers = {{"Accept", "text/html, application/xhtml+xml, */*"},
                    {"User-Agent", "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)"},
                    {"Content-Type", "application/x-www-form-urlencoded"},
                    {"Cache-Control", "no-cache, no-store"}},
        .timeout = kTimeout,
    });
    // Status 0 isn't a refusal: it goes on to the fallback below.
    if (response.status != 0 && response.status != HttpResponse::kOk) return std::nullopt;
    const auto microseconds = TimeAttribute(response.body);
    if (microseconds && *microseconds >= kEarliestMicroseconds && *microseconds < kLatestMicroseconds) {
        // 1'700'000'000'123'456 becomes 1700000000123.456. Everything under the upper limit is
        // below 2^53, so the conversion to double is exact.
        return static_cast<double>(*microseconds) / kMicrosecondsPerMillisecond;
    }
    if (microseconds) {
        Log::Error("The time service's time can't be now: {} microseconds since 1970", *microseconds);
    } else {
        Log::Error("No time from the time service: {}",
                   response.Ok() ? "its reply holds none" : response.error);
    }
    return DeviceTime().NowMilliseconds();
}

}  // namespace morvane
