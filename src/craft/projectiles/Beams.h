#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Beam;

// One burst of a beam of craft 9: it shoots out, burns, and switches itself off.
class Bullet9Laser : public Component {
public:
    void OnEnable() override;
};

// Keeps its object's Beam stretched between two points.
class LaserControll : public Component {
public:
    Ref<SceneObject> startPoint, endPoint;

    void OnCreate() override;
    // After the updates, so that it never trails the craft by a frame.
    void OnAnimate() override;

private:
    Ref<Beam> laserLine;
};

}  // namespace morvane
