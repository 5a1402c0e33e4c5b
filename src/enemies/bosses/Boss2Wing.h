#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A wing of the second boss. It soaks up the player's fire and takes no harm.
class Boss2Wing : public Component {
public:
    int id = 0;  // Wing 1 fires slot 2, the other slot 3.

    void OnCreate() override { folded_ = Object().LocalPosition(); }
    void OnEnable() override;
    void OnContactBegin(Collider& other) override;

private:
    Vec2 folded_{0.0f};
};

}  // namespace morvane
