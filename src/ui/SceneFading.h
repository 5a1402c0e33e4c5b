#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace morvane {

class Image;

// Changes scenes behind a black screen. It is enabled only during a fade, and stands still at time scale 0.
class SceneFading final : public Component {
public:
    static inline Ref<SceneFading> Instance;

    Ref<Image> blackScene;
    float fadingSpeed = 8.0f;

    // Fades to a scene, or loads it directly when there is no loader.
    static void FadeOrLoad(std::string_view levelName);
    // The same, but the game stands still behind the fade until the scene is replaced, as it does behind
    // an advert: the scene that is left does nothing more, however long the fade takes.
    static void LeaveStandingStill(std::string_view levelName);

    void LoadLevel(std::string_view levelName);
    // The same, but the scene is loaded in the background.
    void LoadLevelAsync(std::string_view levelName);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void FadeToBlack(float share);
    void FadeToClear(float share);

    bool isFadeToBlack = false;
    bool isFadeToClear = false;
    bool isAsync = false;
    std::string nextLevelName;
};

}  // namespace morvane
