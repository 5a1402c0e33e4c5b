#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The VIP status and its multipliers.
// TODO(rewards): only what the menus call is here.
class VipController : public Component {
public:
    static inline Ref<VipController> instance;

    int x2Gold = 1;
    int x2Score = 1;

    void SetTextTime() {}
};

}  // namespace morvane
