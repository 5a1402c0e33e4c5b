#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The tutorial's wingman: it keeps beside the craft, fires steadily, and meets the two swarms with its field.
class AISupportController : public Component {
public:
    // Set once it has joined the battle.
    static inline Ref<AISupportController> instance;

    Ref<SceneObject> fireBullet;    // the muzzle
    Ref<SceneObject> skillDestroy;  // common enemies and meteors take damage while this is on
    bool isAttack = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;

private:
    void KeepStation();
    void Fire();
    Task UseSkill();

    double nextFire_ = 0.0;
    TaskHandle skill_;
    float side_ = 1.0f;  // 1 on the craft's right, -1 on its left
};

}  // namespace morvane
