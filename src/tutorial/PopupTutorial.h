#pragma once

#include "platform/scene/Component.h"
#include "tutorial/TutorialManager.h"
#include "ui/Showing.h"

namespace morvane {

// A hint of the tutorial level that waits for its OK button.
class PopupTutorial : public Component {
public:
    Ref<SceneObject> hand;  // optional

    void ClickOK() {
        Hide(hand);
        Object().SetActive(false);
        TutorialManager::instance->Answer();
    }
};

}  // namespace morvane
