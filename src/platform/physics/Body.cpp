/*
 * Integrates velocity first and then moves the object by the new velocity, using up the gathered
 * force.
 */
#include "platform/physics/Body.h"

#include "platform/physics/Physics.h"

namespace morvane {

void Body::OnEnable() {
    Physics::Add(*this);
}

void Body::OnDisable() {
    Physics::Remove(*this);
    velocity = force_ = Vec2(0.0f);
    angularVelocity = 0.0f;
}

void Body::Integrate(float seconds) {
    velocity += (kGravity * gravityScale + force_ / mass) * seconds;
    // Dividing can't reverse the velocity, however long the step: drag 3 over one second leaves a
    // quarter.
    velocity /= 1.0f + drag * seconds;
    force_ = Vec2(0.0f);
    Object().Move(velocity * seconds);
    Object().Rotate(angularVelocity * seconds);
}

}  // namespace morvane
