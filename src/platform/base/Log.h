#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace morvane {

// The game's log, on standard error.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error, Fault };

    // Shown only with --verbose.
    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    // Something outside the program went wrong: a file, a peer, a table.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }
    // The program itself is wrong: an escaped exception, a missing asset. The game carries on, but
    // tests and playtest fail.
    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Fault, format, fmt::make_format_args(args...));
    }

    // The least level that is printed.
    static void Show(Level level);

    // Hands over the distinct faults logged since the last call.
    static std::vector<std::string> TakeFaults();

    // Hears every line, printed or not, until replaced. For tests.
    static void Listen(std::function<void(Level, std::string_view)> listener);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
};

// Runs game code on the engine's behalf: an exception ends that call only, as a fault of `name`.
template <class Function>
void Guarded(std::string_view name, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Fault("{}: {}", name, error.what());
    }
}

}  // namespace morvane
