#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A core that drifts from a wreck.
class CoreController : public Component {
public:
    int typeCore = 1;  // 1 to 3: which pool it goes back to

    void SetInfo(Vec2 position);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace morvane
