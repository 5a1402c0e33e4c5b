#pragma once

#include <memory>

#include "platform/base/Signal.h"
#include "platform/outside/AdvertNetworks.h"
#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Image;
class Text;

// What the embedded networks show in place of an advert: a countdown and a close button, with the game
// standing still behind it. The scene gives it its looks, and `sheet` starts switched off.
class Placard final : public Component {
public:
    static constexpr float kSeconds = 5.0f;

    static inline Ref<Placard> instance;

    Ref<SceneObject> sheet;
    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<Button> closeButton;
    Ref<SceneObject> rewardPending;  // shown while closing would forfeit a reward
    Ref<SceneObject> rewardEarned;

    // Raises showFailed if there is no placard, or it is showing already.
    static void Show(AdvertFormat format, std::shared_ptr<AdvertEvents> events);

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Refresh();
    void Close();

    std::shared_ptr<AdvertEvents> events_;
    bool rewards_ = false;
    int framesLeft_ = 0;
};

}  // namespace morvane
