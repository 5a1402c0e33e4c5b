#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class ScrollingTexture;

// Endless scenery that scrolls by how far the background has slid: a repeating texture, or else the
// object itself, which comes round again after `period` units.
class ParallaxLayer : public Component {
public:
    Ref<ScrollingTexture> texture;
    float period = 0.0f;
    float depthFactor = 1.0f;  // nearer layers pass faster

    void OnAnimate() override;
};

}  // namespace morvane
