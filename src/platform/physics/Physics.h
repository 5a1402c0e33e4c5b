#pragma once

#include <functional>

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace morvane {

// Moves bodies and reports trigger contacts.
//
// Both objects hear of a contact, also when the first to hear switches itself off over it. An object
// that has been switched off takes part in no further contact of that step. What it was touching
// hears OnContactEnd in the next step, unless it has been deleted or reused by then.
class Physics {
public:
    // No two layers meet until this says so. It holds for the run.
    static void EnableContacts(PhysicsLayer first, PhysicsLayer second);

    // Of the layer's colliders that touch the circle, the one nearest its centre; or null.
    static Collider* OverlapCircle(Vec2 centre, float radius, PhysicsLayer layer);
    // Every collider that is switched on.
    static void ForEachCollider(const std::function<void(Collider&)>& visit);

    // The engine's side.
    static void Step(float seconds);

private:
    friend class Body;
    friend class Collider;
    class Contacts;

    static void Add(Body& body);
    static void Remove(Body& body);
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
};

}  // namespace morvane
