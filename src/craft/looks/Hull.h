#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Particles;

// Joins a look to the craft: the contacts of its collider are the craft's, and it flashes as the craft fires.
class Hull : public Component {
public:
    Ref<Particles> muzzleFlash;
    int shotSound = -1;  // for weapons whose shots make no sound themselves

    void OnCreate() override;
    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override;

private:
    void ShowShot();
};

}  // namespace morvane
