#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Shakes the battle camera for heavy events. Shakes don't stack: a request during one is dropped.
class CamiAni : public Component {
public:
    static inline Ref<CamiAni> instance;

    Ref<Component> _ani;  // the shake, which runs on the shared shake timer while it is enabled

    void StartShake();
    void StopShake();

    void OnCreate() override { instance = this; }
};

}  // namespace morvane
