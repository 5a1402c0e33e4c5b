/*
 * Formats a message once, then offers it to three places: the list of faults kept for TakeFaults,
 * the listener, and the logger on standard error. They share one State, made on first use. A fault
 * that is already in the list stops there, so neither listener nor output gets it again until
 * TakeFaults empties the list.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <array>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace morvane {
namespace {

// A fault tends to come back every frame; nobody needs more than the first few kinds.
constexpr std::size_t kMostFaultsKept = 64;

constexpr std::array kSeverities{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                 spdlog::level::err, spdlog::level::critical};

struct State {
    State() {
        logger.set_pattern("%T %l: %v");
        // spdlog drops debug lines by default; here `shown` alone is to decide.
        logger.set_level(spdlog::level::debug);
    }

    spdlog::logger logger{"morvane", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Log::Level shown = Log::Level::Info;
    std::vector<std::string> faults;
    std::function<void(Log::Level, std::string_view)> listener;
};

State& TheLog() {
    static State state;
    return state;
}

}  // namespace

void Log::Show(Level level) {
    TheLog().shown = level;
}

std::vector<std::string> Log::TakeFaults() {
    return std::exchange(TheLog().faults, {});
}

void Log::Listen(std::function<void(Level, std::string_view)> listener) {
    TheLog().listener = std::move(listener);
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    State& log = TheLog();
    // A line that nobody would get isn't even formatted.
    if (level < log.shown && !log.listener) return;

    const std::string line = fmt::vformat(format, args);
    if (level == Level::Fault) {
        if (std::ranges::find(log.faults, line) != log.faults.end()) return;
        if (log.faults.size() < kMostFaultsKept) log.faults.push_back(line);
    }
    if (log.listener) log.listener(level, line);
    // The order of Level must match kSeverities: Warning is 2 and picks warn.
    if (level >= log.shown) log.logger.log(kSeverities.at(static_cast<std::size_t>(level)), line);
}

}  // namespace morvane
