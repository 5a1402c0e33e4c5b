#pragma once

#include <string>

namespace morvane {

class Engine;

// Opens the window and the sound, and runs sixty frames a second until the game quits, the window is
// closed, or SIGINT or SIGTERM comes. Throws std::runtime_error when there is no display.
void RunInWindow(Engine& engine, const std::string& title);

}  // namespace morvane
