#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// TODO(tutorial)
class AISupportController : public Component {
public:
    static inline Ref<AISupportController> instance;

    Ref<SceneObject> skillDestroy;
    bool isAttack = false;
};

}  // namespace morvane
