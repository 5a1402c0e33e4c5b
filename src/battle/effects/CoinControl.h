#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Sends its object to the craft, once, when `inside` is set.
class CoinControl : public Component {
public:
    bool inside = false;

    void OnFixedUpdate() override;
};

}  // namespace morvane
