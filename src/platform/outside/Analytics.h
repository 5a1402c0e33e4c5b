#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/base/Callback.h"

namespace morvane {

class PendingCalls;

class Analytics {
public:
    using Value = std::variant<int, std::string>;

    virtual ~Analytics() = default;

    // In a later frame `done` hears what keeps the service from working, or the empty text.
    virtual void CheckDependencies(Callback<const std::string&> done) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, const Value& value) = 0;
};

// Writes events to the log; nothing leaves the machine.
class LoggedAnalytics final : public Analytics {
public:
    explicit LoggedAnalytics(PendingCalls& answers) : answers_(answers) {}

    void CheckDependencies(Callback<const std::string&> done) override;
    void LogEvent(std::string_view name, std::string_view parameter, const Value& value) override;

private:
    PendingCalls& answers_;
};

}  // namespace morvane
