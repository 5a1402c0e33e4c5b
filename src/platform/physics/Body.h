#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Moves its object at each physics step. Switching it off brings it to rest.
class Body final : public Component {
public:
    static constexpr Vec2 kGravity{0.0f, -9.81f};

    Vec2 velocity{0.0f};           // world units a second
    float angularVelocity = 0.0f;  // degrees a second
    float gravityScale = 0.0f;
    float drag = 0.0f;  // the share of the velocity lost in a second, roughly
    float mass = 1.0f;

    // Acts for the next step only.
    void AddForce(Vec2 force) { force_ += force; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;

    void Integrate(float seconds);

    Vec2 force_{0.0f};
    Roster<Body>::Seat seat_;
};

}  // namespace morvane
