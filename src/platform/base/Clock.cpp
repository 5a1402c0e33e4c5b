/*
 * Tells the time from the machine's clocks or from a simulation, as chosen by the last Start.
 * CivilTime does plain calendar arithmetic without a time zone; Local gets its reading by shifting
 * the instant by the zone's offset first.
 */
#include "platform/base/Clock.h"

#include <cmath>
#include <ctime>

namespace morvane {
namespace {

namespace chrono = std::chrono;

std::optional<Clock::Simulation> simulated;
double simulatedSeconds = 0.0;
chrono::steady_clock::time_point realStart = chrono::steady_clock::now();

chrono::milliseconds UtcOffsetAt(std::int64_t milliseconds) {
    if (simulated) return simulated->utcOffset;
    // Asks for the offset at that very moment, so daylight saving follows the date in question and
    // not today's.
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    return chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

}  // namespace

CivilTime CivilTime::FromMilliseconds(std::int64_t milliseconds) {
    const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(milliseconds)};
    // Floor rounds towards the past, so instants before 1970 work too: -1 ms gives 1969-12-31
    // 23:59:59.
    const auto midnight = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(midnight);
    const auto second = static_cast<int>(chrono::floor<chrono::seconds>(instant - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

// Whole seconds only, so 1500 ms read as a CivilTime comes back as 1000.
std::int64_t CivilTime::Milliseconds() const {
    return chrono::milliseconds(chrono::days(DayNumber()) + chrono::seconds(SecondOfDay())).count();
}

int CivilTime::DayNumber() const {
    return static_cast<int>(chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count());
}

std::int64_t Clock::NowMilliseconds() {
    if (simulated) return simulated->startMilliseconds + std::llround(simulatedSeconds * 1000.0);
    return chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

CivilTime Clock::Local(std::int64_t milliseconds) {
    return CivilTime::FromMilliseconds(milliseconds + UtcOffsetAt(milliseconds).count());
}

double Clock::SinceStart() {
    if (simulated) return simulatedSeconds;
    // The steady clock isn't moved when someone sets the wall clock.
    return chrono::duration<double>(chrono::steady_clock::now() - realStart).count();
}

void Clock::Start(std::optional<Simulation> simulation) {
    simulated = simulation;
    simulatedSeconds = 0.0;
    realStart = chrono::steady_clock::now();
}

void Clock::Advance(double seconds) {
    simulatedSeconds += seconds;
}

}  // namespace morvane
