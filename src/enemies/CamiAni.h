#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Jolts its object about the origin while it is enabled.
class ShakeAnimation : public Component {
public:
    void OnEnable() override { seconds_ = 0.0f; }
    void OnAnimate() override;

private:
    float seconds_ = 0.0f;
};

// Shakes the battle camera for heavy events. Shakes don't stack: a request during one is dropped.
class CamiAni : public Component {
public:
    static inline Ref<CamiAni> instance;

    Ref<Component> _ani;

    void StartShake();
    void StopShake();

    void OnCreate() override { instance = this; }
};

}  // namespace morvane
