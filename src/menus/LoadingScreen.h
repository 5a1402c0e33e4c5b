#pragma once

#include <string>
#include <string_view>

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

namespace morvane {

class Animator;
class Text;

// Shows a tip while another scene loads in the background.
class LoadingScreen final : public Component {
public:
    // The scene to load next.
    static inline std::string& SCENE = PerRun<std::string>("Menu");

    Ref<Text> tip, progress;
    Ref<Animator> anim;

    // Goes to a scene by way of the loading screen.
    static void LoadThrough(std::string_view scene);

    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace morvane
