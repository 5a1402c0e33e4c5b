#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The menu tutorial's overlay.
// TODO(tutorial): only what the menus call is here.
class UITutorialController : public Component {
public:
    static inline Ref<UITutorialController> instance;

    Ref<SceneObject> panelDark;

    void GetObjectTutorial() {}
};

}  // namespace morvane
