#pragma once

#include "enemies/bosses/BossWing.h"

namespace morvane {

class ProgressBar;

// A detached wing of the third boss. Its health reads as a percentage, and any weapon takes only a little.
class Boss3Wing : public BossWing {
public:
    Boss3Wing() : BossWing(HostileKind::Boss3Wing, 100.0f) {}

    Ref<ProgressBar> heathbar;
    int id = 0;  // Wing 1 fires slot 5, the other slot 6.

    void UpdateHP() override;

    void OnCreate() override { docked_ = Object().LocalPosition(); }
    void OnEnable() override;
    void OnUpdate() override;

private:
    Guard CurrentGuard() const override;
    int Slot() const;

    Vec2 docked_{0.0f};
};

}  // namespace morvane
