#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Zooms the camera in for a moment each time its object is switched on.
class StarCollect : public Component {
public:
    Ref<SceneObject> cameraObject;

    void OnEnable() override;
};

}  // namespace morvane
