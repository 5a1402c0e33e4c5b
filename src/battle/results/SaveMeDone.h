#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A button that lifts a pause and hides itself.
class SaveMeDone : public Component {
public:
    void ClickResume();
};

}  // namespace morvane
