#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace morvane {

// TODO(tutorial)
class TutorialManager : public Component {
public:
    static inline Ref<TutorialManager> instance;

    std::vector<Ref<SceneObject>> bgBlack, hand;
    Ref<SceneObject> support;
    int step = 1;
    bool isNext = false;
    bool isDone = false;
};

}  // namespace morvane
