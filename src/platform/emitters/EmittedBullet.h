#pragma once

#include "platform/emitters/BulletField.h"

namespace morvane {

// Flies a bullet of a BulletField, top first. The field adds it to the template's copies.
class EmittedBullet final : public Component {
public:
    struct Flight {
        Vec2 direction{0.0f, -1.0f};
        float speed = 0.0f;
        float acceleration = 0.0f;
        float finalSpeed = 0.0f;
        float curve = 0.0f;
        float curveTime = 0.0f;
    };

    // Switches it on.
    void Launch(Vec2 position, const Flight& flight);

    void OnUpdate() override;
    void OnDisable() override;

private:
    friend class BulletField;

    Ref<BulletField> field_;
    BulletField::Pool* pool_ = nullptr;  // within the field
    Flight flight_;
};

}  // namespace morvane
