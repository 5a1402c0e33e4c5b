#pragma once

#include <string_view>

#include "platform/emitters/ShotPattern.h"
#include "platform/scene/Component.h"

namespace morvane {

// Fires a pattern from where its object stands, into the scene's BulletField. The object's rotation
// doesn't count. Switching the object off stops it; bullets in flight go on.
class Emitter final : public Component {
public:
    // From assets/patterns/<pattern>.json; a missing or malformed one is a fault.
    explicit Emitter(std::string_view pattern);

    // Starts the sequence, unless it is running.
    void StartShooting();
    bool Shooting() const { return sequence_.Running(); }

private:
    Task FireSequence();
    Task Fire(const Shot* shot);
    static Task Rest(float seconds);
    void FireVolley(const Shot& shot, int volley, float side, float toTarget) const;
    Vec2 Muzzle(const Shot& shot, float side) const;
    float HeadingToTarget(const Shot& shot, float side) const;

    const ShotPattern* pattern_ = nullptr;
    TaskHandle sequence_;
};

}  // namespace morvane
