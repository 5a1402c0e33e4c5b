#pragma once

#include "platform/input/Input.h"
#include "platform/scene/Component.h"

namespace morvane {

// A health bar to try things out with: the space key drains it.
class HeathBarControll final : public Component {
public:
    float health = 40.0f;  // Per cent.
    float damageAmount = 1.0f;
    Ref<SceneObject> healthBar;

    void OnCreate() override { healthScale = healthBar->Scale(); }
    void OnUpdate() override {
        if (!Input::KeyDown(Key::Space)) return;
        health -= damageAmount;
        healthBar->SetScale({healthScale.x * health / 100.0f, 1.0f});
    }

private:
    Vec2 healthScale{1.0f};
};

}  // namespace morvane
