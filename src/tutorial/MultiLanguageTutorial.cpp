/*
 * Swaps in the translation once, at start; an empty lookup result leaves the text already there
 * untouched.
 */
#include "tutorial/MultiLanguageTutorial.h"

#include "platform/outside/Device.h"
#include "platform/widgets/Text.h"

namespace morvane {

void MultiLanguageTutorial::OnStart() {
    const std::string_view text = Translation(idClass, Device::Language());
    if (!text.empty()) Object().Get<Text>().SetText(text);
}

}  // namespace morvane
