#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Slides the background down by a fixed step each frame.
class MapController : public Component {
public:
    static inline Ref<MapController> instance;

    void OnCreate() override { instance = this; }
    void OnUpdate() override;
};

}  // namespace morvane
