#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Scrolls the tutorial's background, and picks up speed once when the practice is over.
class MapTutorial : public Component {
public:
    float speed = 0.0f;       // units a frame
    float posRespawn = 0.0f;  // at or below this height it jumps back
    float posSpawn = 0.0f;    // to this one

    void OnUpdate() override;

private:
    bool hurried_ = false;
};

}  // namespace morvane
