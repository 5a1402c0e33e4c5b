#pragma once

#include <vector>

#include "platform/base/PerRun.h"
#include "platform/scene/Component.h"

namespace morvane {

// Marks a dialog or a page that covers what was open before it, and eases it in.
//
// The back key belongs to each scene's controller. After the panels that it closes in an order of its
// own, if it has any, a controller calls CloseTopmost, and leaves the scene only if that found nothing.
class Modal final : public Component {
public:
    Ref<SceneObject> content;  // Grows to its full size as the whole fades in.
    Callback<> back;     // What the back key does, if anything. The skin makes it press the close button.
    float delay = 0.0f;  // Seconds for which it is open, but not yet seen.

    // The one shown last of those that are showing, or null.
    static Modal* Topmost();
    // Passes the back key to the topmost one. False when nothing is open.
    static bool CloseTopmost();

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

private:
    void ShowEntrance(float share);

    static inline auto& open_ = PerRun<std::vector<Ref<Modal>>>();

    float age_ = 0.0f;
};

}  // namespace morvane
