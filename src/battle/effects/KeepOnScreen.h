#pragma once

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace morvane {

// Slides a sign sideways from its parent, as far as it takes to be read whole.
class KeepOnScreen final : public Component {
public:
    // In logical pixels.
    explicit KeepOnScreen(float width) : reach_((kScreenSize.x - width) / 2.0f / kPixelsPerUnit) {}

    void OnAnimate() override {
        const float wanted = Object().Parent()->Position().x;
        Object().SetPosition({std::clamp(wanted, -reach_, reach_), Object().Position().y});
    }

private:
    float reach_;
};

}  // namespace morvane
