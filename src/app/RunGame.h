#pragma once

#include <functional>
#include <string>

namespace morvane {

// Set, as the tests and CI set it, for a run whose failure to start must never wait on a window.
inline constexpr auto kNoFailureWindow = "MORVANE_NO_ERROR_WINDOW";

// Shows the line that says why the game can't start.
using FailureWindow = std::function<void(const std::string& line)>;

// The whole game, from its command line to its exit status. A game that can't start says why in one line on
// standard error, and in `window` too where the player may not see standard error.
int RunGame(int argc, const char* const* argv, const FailureWindow& window);

// Which of the standard streams are terminals.
struct Terminals {
    bool input = false;
    bool output = false;
    bool errors = false;
};

// A launch from the desktop has no terminal on any standard stream, but its output may well go to a file, as
// a test's does. A terminal on any of them means the game was typed there, by someone who reads the line
// where they sent it (`morvane 2>log`, `morvane |& tee log`); so only a terminal, or the setting, keeps the
// window away.
bool WantsFailureWindow(Terminals terminals, const char* noWindowSetting);

}  // namespace morvane
