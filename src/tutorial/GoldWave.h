#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A winding trail of coins for the new pilot to follow.
class GoldWave : public Component {
public:
    void OnStart() override { Run(LayTrail()); }

private:
    Task LayTrail();
};

}  // namespace morvane
