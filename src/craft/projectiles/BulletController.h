#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Body;

// The common straight bullet. What it hits, or the edge of the field, switches it off.
class BulletController : public Component {
public:
    Ref<SceneObject> bullet;  // the child that is seen
    int mAudioSource = -1;    // its shot sound; negative for none

    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Body> rBody;
};

}  // namespace morvane
