#pragma once

#include <string>

#include "enemies/bosses/Boss.h"

namespace morvane {

class Rig;

// The first boss: it patrols from side to side and fires one pattern.
class Boss1Controller : public Boss {
public:
    Boss1Controller();

    std::string idieAnim;
    Ref<Rig> skeletonAnimation;
    float movement = 0.0f;  // The patrol's step.
    bool isLowHP = false;

private:
    void Prepare() override;
    void Arrive() override;
    void Act() override;
};

}  // namespace morvane
