#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The overlay shown while the social hub waits.
// TODO(online): only what the menus call is here.
class LoadingSocial : public Component {
public:
    static inline Ref<LoadingSocial> instance;
};

}  // namespace morvane
