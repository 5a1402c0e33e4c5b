#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A zone that makes the bullets that enter it harmless for the rest of their flight.
class Boundary3Control : public Component {
public:
    void OnContactBegin(Collider& other) override;
};

}  // namespace morvane
