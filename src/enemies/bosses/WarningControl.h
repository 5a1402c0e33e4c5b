#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace morvane {

class Rig;

// The banner that announces a boss. It switches itself off.
class WarningControl : public Component {
public:
    std::string Anim1;
    std::string Anim2;
    Ref<Rig> skeletonAnim;

    void OnEnable() override { Run(Announce()); }

private:
    Task Announce();
};

}  // namespace morvane
