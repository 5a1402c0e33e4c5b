#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The small bar over a hurt enemy. It stays level and in place however its owner turns or is scaled.
class HealthBar : public Component {
public:
    Ref<SceneObject> hpTrans;  // The fill, scaled in x.

    // Shows the bar, unless the health is full.
    void Show(float health, float fullHealth);
    void Show(int health, int fullHealth) {
        Show(static_cast<float>(health), static_cast<float>(fullHealth));
    }
    void Hide() { Object().SetActive(false); }

    void OnCreate() override;
    void OnAnimate() override;

private:
    Vec2 offset_{0.0f};
};

}  // namespace morvane
