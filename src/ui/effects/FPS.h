#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

class Text;

// A frame-rate readout, coloured by how good the rate is.
class FPS final : public Component {
public:
    Ref<Text> fpsCounter;
    int sampleFrames = 30;
    float greenFrames = 60.0f;
    float yellowFrames = 40.0f;
    float fps = 0.0f;

    void OnUpdate() override;

private:
    std::vector<float> frameTimes;
    std::optional<double> lastFrame_;
};

}  // namespace morvane
