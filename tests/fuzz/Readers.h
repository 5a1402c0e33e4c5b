#pragma once

#include <span>
#include <string_view>

#include "Inputs.h"
#include "platform/storage/SettingsStore.h"

namespace morvane {

// The kinds that feed their bytes straight to the code that reads that input, without a launch.
std::span<const InputKind> ReaderKinds();

// A line "key:i:12", "key:r:0.5" or "key:t:text" a value; any other line is skipped.
SettingValues ReadSettingValues(std::string_view bytes);

}  // namespace morvane
