#pragma once

#include "platform/widgets/Image.h"

namespace morvane {

// Remembers a button's first picture, and a flag for whoever swaps it.
class ToggleButton final : public Component {
public:
    bool state = false;
    Sprite btnSprite;

    void OnStart() override { btnSprite = Object().Get<Image>().sprite; }
};

}  // namespace morvane
