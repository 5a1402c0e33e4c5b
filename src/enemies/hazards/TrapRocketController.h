#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A rocket strike: it marks a column, then drops a big rocket down it.
class TrapRocketController : public Component {
public:
    Ref<SceneObject> target;

    void OnEnable() override;
    void OnDisable() override;

private:
    Task Strike();
};

}  // namespace morvane
