#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace morvane {

// The logo scene: it shows for as long as the start-up scene takes to load.
class ZorvStudioSplashScript final : public Component {
public:
    std::string SCENE = "SplashScreen";

    void OnStart() override { Scenes::LoadInBackground(SCENE); }
};

}  // namespace morvane
