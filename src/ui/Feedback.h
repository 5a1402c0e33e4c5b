#pragma once

#include <string_view>

namespace morvane {

// Short ways to the toast, the message dialog and the sound service. Each does nothing without its service.

void ShowToast(std::string_view notice);
// A toast that says no, and sounds like it.
void ShowRefusal(std::string_view notice);
// With an OK button.
void ShowMessage(std::string_view title, std::string_view message);  // Says that no video is to be had.
void ShowOutOfVideos();

void PlayClick();
void PlayUpgradeSound();
void StopAllSound();

}  // namespace morvane
