#pragma once

namespace morvane {

// Fills Constants::listTip and Constants::listSlogan in the device's language.
void FillTipsAndSlogans();

}  // namespace morvane
