/*
 * Enters colliders into the physics rosters while they are enabled, numbers the layer names, and
 * turns local measures into world shapes.
 */
#include "platform/physics/Collider.h"

#include <stdexcept>
#include <vector>

#include "platform/physics/Physics.h"

namespace morvane {

PhysicsLayer::PhysicsLayer(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    // An unknown name gets the index names.size(), the place it is then appended to. With 32 names
    // known, another gets 32 and throws before the list changes.
    index_ = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    if (index_ == kMost) throw std::length_error("too many physics layers");
    if (index_ == names.size()) names.emplace_back(name);
}

void Collider::OnEnable() {
    Physics::Add(*this);
}

void Collider::OnDisable() {
    Physics::Remove(*this);
}

Shape CircleCollider::WorldShape() const {
    const Affine world = Object().WorldTransform();
    // A circle stays round under uneven scaling: radius 1 scaled by 2 and 3 becomes 3.
    const float scale =
        std::sqrt(std::max(glm::dot(world.xAxis, world.xAxis), glm::dot(world.yAxis, world.yAxis)));
    return Shape::Circle(world.Point(offset), radius * scale);
}

Shape BoxCollider::WorldShape() const {
    const Affine world = Object().WorldTransform();
    return Shape::Box(world.Point(offset), world.xAxis * (size.x / 2), world.yAxis * (size.y / 2));
}

}  // namespace morvane
