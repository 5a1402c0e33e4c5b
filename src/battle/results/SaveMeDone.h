#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Lifts a pause, and puts away the panel that it sits on.
class SaveMeDone : public Component {
public:
    void ClickResume();
};

}  // namespace morvane
