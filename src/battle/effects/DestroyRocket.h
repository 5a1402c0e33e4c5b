#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Blows its object up a while after each switch-on.
class DestroyRocket : public Component {
public:
    float timeDes = 0.0f;

    void OnEnable() override { After(timeDes, &DestroyRocket::Explode); }

private:
    void Explode();
};

}  // namespace morvane
