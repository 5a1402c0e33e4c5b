#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Decides which guided tutorial is due, and steps through it.
// TODO(tutorial): only what the menus call is here.
class TutorialController : public Component {
public:
    static inline Ref<TutorialController> instance;

    bool isTutorialFirst = false;
    bool isTutorialBox = false;
    bool isTutorialLevel3 = false;
    bool isTutorialLevel4 = false;

    static bool FirstRunShowing() { return instance && instance->isTutorialFirst; }

    bool CheckTutorial() { return false; }
    void CheckTutorialFirst() {}
    void CheckTutorialLevel3() {}
    void CheckTutorialLevel4() {}
    void CheckTutorialOpenBox() {}
};

}  // namespace morvane
