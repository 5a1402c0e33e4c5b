#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Roster.h"
#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

namespace morvane {

// A named group of colliders. Physics::EnableContacts says which groups meet.
class PhysicsLayer {
public:
    static constexpr std::size_t kMost = 32;

    // "Default".
    constexpr PhysicsLayer() = default;
    PhysicsLayer(std::string_view name);
    PhysicsLayer(const char* name) : PhysicsLayer(std::string_view(name)) {}

    std::size_t Index() const { return index_; }
    bool operator==(const PhysicsLayer&) const = default;

private:
    std::size_t index_ = 0;
};

// A trigger area: it reports contacts to the components of its object, and pushes nothing.
// Its measures are world units in the object's own space, so they turn and scale with it.
class Collider : public Component {
public:
    Vec2 offset{0.0f};

    PhysicsLayer Layer() const { return layer_; }
    const std::string& Tag() const { return Object().Tag(); }
    virtual Shape WorldShape() const = 0;

    void OnEnable() final;
    void OnDisable() final;

protected:
    explicit Collider(PhysicsLayer layer) : layer_(layer) {}

private:
    friend class Physics;

    PhysicsLayer layer_;
    // New at each switch-on, so that a reused object starts its contacts afresh.
    std::uint64_t life_ = 0;
    Roster<Collider>::Seat seat_;
};

class CircleCollider final : public Collider {
public:
    CircleCollider(PhysicsLayer layer, float circleRadius) : Collider(layer), radius(circleRadius) {}

    float radius;

    Shape WorldShape() const override;
};

class BoxCollider final : public Collider {
public:
    BoxCollider(PhysicsLayer layer, Vec2 boxSize) : Collider(layer), size(boxSize) {}

    Vec2 size;

    Shape WorldShape() const override;
};

}  // namespace morvane
