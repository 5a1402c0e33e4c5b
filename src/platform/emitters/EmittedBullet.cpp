/*
 * Moves a launched bullet on its field's clock: it veers, changes speed, moves, and switches
 * itself off beyond the field's extent, which returns it to its pool through OnDisable.
 */
#include "platform/emitters/EmittedBullet.h"

namespace morvane {

void EmittedBullet::Launch(Vec2 position, const Flight& flight) {
    flight_ = flight;
    Object().SetPosition(position);
    Object().SetUp(flight.direction);
    Object().SetActive(true);
}

void EmittedBullet::OnUpdate() {
    const float seconds = field_->Delta();
    if (flight_.curve != 0.0f && flight_.curveTime > 0.0f) {
        flight_.curveTime -= seconds;
        flight_.direction = Rotated(flight_.direction, flight_.curve * seconds);
        Object().Rotate(flight_.curve * seconds);
    }
    // The sign of the acceleration doesn't matter, as `finalSpeed` sets the way; at zero the speed
    // stays.
    flight_.speed = MoveTowards(flight_.speed, flight_.finalSpeed, std::abs(flight_.acceleration) * seconds);
    Object().Move(flight_.direction * (flight_.speed * seconds));

    const Vec2 position = Object().Position();
    // A bullet at y 5.2 heading down has a negative product and flies on in; heading up, it
    // leaves.
    const auto leaves = [&](int axis) {
        return std::abs(position[axis]) > field_->extent[axis] &&
               position[axis] * flight_.direction[axis] >= 0.0f;
    };
    if (leaves(0) || leaves(1)) Object().SetActive(false);
}

void EmittedBullet::OnDisable() {
    // A bullet that only sleeps because its field does is still in flight.
    if (field_ && !Object().Active()) pool_->emplace_back(this);
}

}  // namespace morvane
