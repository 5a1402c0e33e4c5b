#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The shop's offer lists.
// TODO(rewards): only what the menus call is here.
class UIListItem : public Component {
public:
    static inline Ref<UIListItem> instance;

    void CheckEnableButton() {}
};

}  // namespace morvane
