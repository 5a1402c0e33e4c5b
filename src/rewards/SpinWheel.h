#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The spin wheel.
// TODO(rewards): only what the menus call is here.
class SpinWheel : public Component {
public:
    static inline Ref<SpinWheel> instance;

    void SpinCancel() {}
    void UpdateText() {}
};

}  // namespace morvane
