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

// A launch from the desktop has no terminal, but its standard error may well go to a file, as a test's does;
// so only a terminal, or the setting, tells that someone reads the line where it is printed.
bool WantsFailureWindow(bool errorsToTerminal, const char* noWindowSetting);

}  // namespace morvane
