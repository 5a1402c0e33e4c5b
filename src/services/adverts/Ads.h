#pragma once

#include "platform/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace morvane {

// Quits on the back key, with no question asked. It is in none of the game's scenes.
class Ads final : public Component {
public:
    void OnUpdate() override {
        if (Input::BackPressed()) Application::Quit();
    }
};

}  // namespace morvane
