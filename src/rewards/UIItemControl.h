#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The shop window.
// TODO(rewards): only what the menus call is here.
class UIItemControl : public Component {
public:
    static inline Ref<UIItemControl> instance;

    void ItemClick() {}
    void CloseItem() {}
};

}  // namespace morvane
