#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A common enemy's shot. It flies straight at where the craft was when it was fired.
class EnemyBullet1 : public Component {
public:
    // The bullet that came to life last. Its `damage` is that of every enemy bullet.
    static inline Ref<EnemyBullet1> instance;

    int damage = 0;
    float speed = 0.0f;

    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace morvane
