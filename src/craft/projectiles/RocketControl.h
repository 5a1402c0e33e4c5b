#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Body;

// A homing missile. It picks one target at launch and curves towards it; the template's DestroyRocket
// blows it up when its fuel is gone.
class RocketControl : public Component {
public:
    float MissileSpeed = 0.0f;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

protected:
    // Degrees anticlockwise from straight up.
    virtual float LaunchHeading() const;

private:
    Ref<Collider> target;
    Ref<Body> body;
};

// The booster's missile, which flies at the speed of the booster's level and fans out further.
class RocketControlItem final : public RocketControl {
public:
    void OnStart() override;

private:
    float LaunchHeading() const override;
};

}  // namespace morvane
