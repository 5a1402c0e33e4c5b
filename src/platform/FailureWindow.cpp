/*
 * Shows an SDL error box with no parent window and ignores its result.
 */
#include "platform/FailureWindow.h"

#include <SDL.h>

namespace morvane {

void ShowFailureWindow(const std::string& title, const std::string& line) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), line.c_str(), nullptr);
}

}  // namespace morvane
