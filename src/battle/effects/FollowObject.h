#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Keeps its object where the target is.
class FollowObject : public Component {
public:
    Ref<SceneObject> target;

    void OnUpdate() override {
        if (target) Object().SetPosition(target->Position());
    }
};

}  // namespace morvane
