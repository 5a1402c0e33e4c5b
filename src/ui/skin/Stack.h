#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Lines up the children that are on and have a Rect, and sizes its own Rect to hold them.
class Stack final : public Component {
public:
    enum class Axis { LeftToRight, TopToBottom };

    Stack(Axis axis, float gap) : axis_(axis), gap_(gap) {}

    // Happens by itself before every frame is drawn.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void OnAnimate() override { Arrange(); }

private:
    Axis axis_;
    float gap_;
};

}  // namespace morvane
