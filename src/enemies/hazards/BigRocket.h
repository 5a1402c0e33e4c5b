#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The rocket of a rocket strike. It falls straight through the screen.
class BigRocket : public Component {
public:
    float speed = 0.0f;

    void OnUpdate() override;
};

}  // namespace morvane
