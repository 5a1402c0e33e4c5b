#pragma once

#include "platform/base/Ref.h"

namespace morvane {

class SceneObject;

// A boss's beam, which pulses with the game's clock, and the thin line that warns of it.
struct BossLaser {
    Ref<SceneObject> beam;
    Ref<SceneObject> sight;

    // While armed, the beam is on for three tenths of `halfPeriod` to each side of every full period.
    void Pulse(float halfPeriod, bool armed) const;
    void SwitchOff() const;
};

}  // namespace morvane
