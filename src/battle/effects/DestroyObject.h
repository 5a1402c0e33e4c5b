#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Switches its object off a while after each switch-on.
class DestroyObject : public Component {
public:
    explicit DestroyObject(float seconds = 0.0f) : timeDes(seconds) {}

    float timeDes;

    void OnEnable() override {
        After(timeDes, [this] { Object().SetActive(false); });
    }
};

}  // namespace morvane
