#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace morvane {

// A practice target: it flies in along a path, stops for good at the first hint, and falls to one shot.
class EnemyTutorial : public Component {
public:
    // With any other value it never moves. In a flat world the two turn alike.
    enum Move { kTurnsFlat = 1, kTurnsFreely = 2 };

    std::string pathName;
    float timeStart = 0.0f;
    float timeRun = 0.0f;
    float timeDelay = 0.0f;
    int typeMove = kTurnsFlat;
    Ref<SceneObject> target;  // marks it while the hint shows

    void OnStart() override;
    void OnUpdate() override;
    void OnContactBegin(Collider& other) override;

private:
    void Fly();

    bool halted_ = false;
};

}  // namespace morvane
