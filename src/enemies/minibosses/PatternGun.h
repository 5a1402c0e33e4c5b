#pragma once

#include <array>

#include "platform/base/Ref.h"

namespace morvane {

class SceneObject;

// A mini-boss's hold on one of the launcher's shared slots. A slot that has stopped is free for others,
// so the gun moves and stops it only while nobody else has taken it.
class PatternGun {
public:
    using Slots = std::array<int, 4>;

    Ref<SceneObject> posFire;
    int randomBullet = 0;  // The slot it holds; 0 is none.

    // Starts the first of these that isn't running, if there is one.
    void Open(const Slots& slots);
    void Restart();
    void FollowMuzzle() const;
    void Stop() const;
    // Stops, and gives the slot up.
    void Release();

private:
    void Start();
    bool HoldsSlot() const;
};

}  // namespace morvane
