#pragma once

#include "platform/widgets/Text.h"
#include "tutorial/MultiLanguageTutorial.h"

namespace morvane::scenes {

// Has an English label follow the device's language. Give it room: translations run longer.
inline Text& Translated(Text& label, TextId id) {
    label.Object().Add<MultiLanguageTutorial>(id);
    return label;
}

}  // namespace morvane::scenes
