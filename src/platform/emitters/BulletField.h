#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Signal.h"
#include "platform/scene/Component.h"

namespace morvane {

class EmittedBullet;

// What a scene's emitters share: their target, their clock and their pooled bullets, which are
// children of this object. A bullet goes back to its pool when it is switched off, by whomever.
class BulletField final : public Component {
public:
    static inline Ref<BulletField> instance;

    Ref<SceneObject> target;  // of aimed shots; without one they go straight down
    Vec2 extent{3.4f, 5.0f};  // a bullet that is this far from the origin and leaving is switched off
    bool paused = false;      // stops emitters and bullets alike
    Signal<> volleyFired;

    // This frame's length on the emitters' clock.
    float Delta() const { return paused ? 0.0f : Time::Delta(); }

    // Makes that many idle copies of a named template ahead of need.
    void Reserve(std::string_view bullet, int count);
    // An idle copy, still switched off; a new one if all are in use.
    EmittedBullet& Take(std::string_view bullet);

    void OnCreate() override { instance = this; }

private:
    friend class EmittedBullet;
    using Pool = std::vector<Ref<EmittedBullet>>;

    Pool& PoolOf(std::string_view bullet);

    std::map<std::string, Pool, std::less<>> pools_;
};

}  // namespace morvane
