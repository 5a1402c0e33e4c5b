/*
 * Defines how reminders are scheduled and cancelled, with an implementation that only writes the
 * calls to the log.
 */
#pragma once

#include <chrono>
#include <string_view>

#include "platform/base/Log.h"

namespace morvane {

// Reminders that the device shows while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void ScheduleRepeating(std::string_view text, std::chrono::seconds period) = 0;
    virtual void CancelAll() = 0;
};

class LoggedNotifications final : public Notifications {
public:
    void ScheduleRepeating(std::string_view text, std::chrono::seconds period) override {
        Log::Info("Notifications: \"{}\" every {} s", text, period.count());
    }
    // Scheduling keeps no record of a reminder, so there is nothing to take back here.
    void CancelAll() override { Log::Info("Notifications: all cancelled"); }
};

}  // namespace morvane
