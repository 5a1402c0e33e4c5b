#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Body;

// A zone that holds on to the first enemy to enter it, until that enemy is switched off.
class EnemyDetector : public Component {
public:
    Ref<SceneObject> target;

    void OnEnable() override { target = nullptr; }
    void OnUpdate() override;
    void OnContactBegin(Collider& other) override;
};

// A firebird of craft 11: it hunts what its detector finds, for a short life.
class PhoenixSecondBullet : public Component {
public:
    Ref<EnemyDetector> enemyDetector;
    float speed = 10.0f;
    float liveTime = 2.0f;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    float timer = 0.0f;
    Ref<Body> rBody;
};

}  // namespace morvane
