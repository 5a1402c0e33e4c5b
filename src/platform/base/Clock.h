#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace morvane {

// A moment as a calendar and a wall clock show it.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The UTC reading of an instant in milliseconds since 1970, and back.
    static CivilTime FromMilliseconds(std::int64_t milliseconds);
    std::int64_t Milliseconds() const;

    int SecondOfDay() const { return (hour * 60 + minute) * 60 + second; }
    // Days since 1970; the difference of two is the number of midnights between them.
    int DayNumber() const;

    bool operator==(const CivilTime&) const = default;
};

// The device's clocks and time zone. Frame time is in Time.
class Clock {
public:
    // The wall clock, in milliseconds since 1970.
    static std::int64_t NowMilliseconds();
    static CivilTime UtcNow() { return CivilTime::FromMilliseconds(NowMilliseconds()); }
    static CivilTime LocalNow() { return Local(NowMilliseconds()); }
    static CivilTime Local(std::int64_t milliseconds);

    // Real seconds since the game started. They pass in the background too, and never run back.
    static double SinceStart();

    // A simulated clock moves only through Advance.
    struct Simulation {
        std::int64_t startMilliseconds = 0;
        std::chrono::minutes utcOffset{0};
    };

    // Begins a run, on the machine's own clocks unless a simulation is given.
    static void Start(std::optional<Simulation> simulation = std::nullopt);
    // Lets simulated time pass; the real clocks ignore this.
    static void Advance(double seconds);
};

}  // namespace morvane
