#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Makes a trap's beam pulse.
class TrapLaserAnim : public Component {
public:
    void OnStart() override { Run(Pulse()); }

private:
    Task Pulse();
};

}  // namespace morvane
