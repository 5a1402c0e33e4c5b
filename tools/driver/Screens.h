#pragma once

#include <functional>
#include <string_view>

#include "driver/Driver.h"

namespace morvane {

// Goes to every screen, panel, theme and boss, and calls `look` with a name for each while it shows.
// Every stop is reached from a save of its own.
void TourScreens(DriverOptions options, const std::function<void(std::string_view name)>& look);

}  // namespace morvane
