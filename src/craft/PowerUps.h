#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class MyPlaneController;

// Applies what the craft picks up, and ends each power-up when its time is over. It sits on an object
// of its own, so that the timers run on while the craft is switched off by death.
class PowerUps : public Component {
public:
    Ref<MyPlaneController> craft;

    // Does nothing unless `other` is a coin or an item.
    void Collect(Collider& other);

    void OnCreate() override;

private:
    void TakeCoin(Collider& coin);
    void TakeLaser();
    void TakeMissiles();
    void TakeWaves();
    void TakeCrystal();
    void TakeShield();
    void TakeSpeed();
    void TakeBomb();
    void TakeHealth();

    void EndWeapon();
    void EndSpeed();
    void ShowSpeedBeams(bool shown);

    float shieldSeconds_ = 0.0f;
    TaskHandle speedEnd_;
};

}  // namespace morvane
