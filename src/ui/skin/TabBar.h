#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Lights one of the tabs that are its object's children.
class TabBar final : public Component {
public:
    // A press does this by itself; call it when code changes the tab.
    void Select(int index);
};

}  // namespace morvane
