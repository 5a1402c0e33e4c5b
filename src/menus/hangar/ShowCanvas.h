#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Brings the craft view up to date whenever the player comes back to it.
class ShowCanvas final : public Component {
public:
    void OnEnable() override;
};

}  // namespace morvane
