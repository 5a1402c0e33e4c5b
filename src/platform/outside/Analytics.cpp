/*
 * Posts an empty text, meaning nothing is wrong, as the answer to the dependency check, and logs
 * each event with whichever value type it holds.
 */
#include "platform/outside/Analytics.h"

#include "platform/base/Log.h"
#include "platform/base/PendingCalls.h"

namespace morvane {

void LoggedAnalytics::CheckDependencies(Callback<const std::string&> done) {
    answers_.Post(std::move(done), std::string());
}

void LoggedAnalytics::LogEvent(std::string_view name, std::string_view parameter, const Value& value) {
    std::visit([&](const auto& held) { Log::Info("Analytics: {} {}={}", name, parameter, held); }, value);
}

}  // namespace morvane
