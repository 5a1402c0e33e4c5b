#pragma once

#include "menus/hangar/Formation.h"

namespace morvane {

// A page of the carousel. Once its craft has been current for a while, it shows what the craft grows into.
class ShowPlaneAnim : public Component {
public:
    int id = 1;  // The craft's number.
    Formation skeletons;

    void OnUpdate() override;
};

// The same for a craft with four stages, which steps through them each time it is shown.
class ShowPlane4Anim final : public ShowPlaneAnim {
public:
    int upgradeMaxTime = 3;
    float changeAnimTime = 3.0f;

    void OnEnable() override;
    void OnUpdate() override;

private:
    float timer = 0.0f;
    int currentUpgrade = 0;
};

}  // namespace morvane
