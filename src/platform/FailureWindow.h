#pragma once

#include <string>

namespace morvane {

// A small window with one line and an OK button, for a player who may have no terminal to read why the game
// has stopped. It needs no renderer, and returns once it is closed; where it can't be shown (there is no
// display, say), it does nothing.
void ShowFailureWindow(const std::string& title, const std::string& line);

}  // namespace morvane
