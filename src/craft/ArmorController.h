#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The shield bubble. It spends Constants::shield on what touches it, and goes when none is left.
class ArmorController : public Component {
public:
    void OnUpdate() override;
    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override;
    void OnContactEnd(Collider& other) override;
};

}  // namespace morvane
