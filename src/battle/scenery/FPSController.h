#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Text;

// A frame-time readout in the top-left corner, for debugging. Add it to any object of a scene.
class FPSController : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Text> label_;
    double lastFrame_ = 0.0;
    float deltaTime = 0.0f;  // smoothed
};

}  // namespace morvane
