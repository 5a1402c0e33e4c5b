#pragma once

#include <string>

#include "platform/base/Ref.h"

namespace morvane {

class EnemyControl;
class SceneObject;

// One flight along a named path.
struct PathFlight {
    std::string pathName;
    float timeRun = 0.0f;
    float timeDelay = 0.0f;

    // Flies the object there at even speed, nose first. It stays at the last node.
    void Fly(SceneObject& object) const;
};

// A common enemy's flight, which its spawner fills in.
struct MoveObj : PathFlight {
    Ref<EnemyControl> enemy;

    void Tween() const;
};

}  // namespace morvane
