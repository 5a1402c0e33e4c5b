#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Watches the battle's two end flags, and plays the ending of whichever is raised first.
class CameraControl : public Component {
public:
    static inline Ref<CameraControl> instance;

    Ref<SceneObject> missionComplete, missionLose;  // the banners
    Ref<SceneObject> winResult, loseResult;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnUpdate() override;

private:
    Task PlayWin();
    Task PlayLoss();

    bool activeWon = false;  // an ending, of either kind, has begun
};

}  // namespace morvane
