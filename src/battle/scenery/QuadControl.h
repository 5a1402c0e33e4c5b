#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class ScrollingTexture;

// Cycles a texture with the time since the scene loaded.
class QuadControl : public Component {
public:
    Ref<ScrollingTexture> texture;
    float speed = 0.0f;  // cycles a second

    void OnUpdate() override;

private:
    double loadTime_ = Time::Now();
};

}  // namespace morvane
