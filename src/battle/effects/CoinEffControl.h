#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Body;

// A gold coin. It drifts until the craft comes near, then flies to it.
class CoinEffControl : public Component {
public:
    int size = 1;  // 1 small, 2 normal, 3 big; what it is worth follows from this

    // Drops it near the position, in a random size.
    void SetInfo(Vec2 position);

    static int SizeForRoll(int roll);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Ref<Body> rBody;
    bool isTarget = false;
};

}  // namespace morvane
