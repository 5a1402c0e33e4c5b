#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// TODO(online)
class PlayonlineControl : public Component {
public:
    static inline Ref<PlayonlineControl> Instance;

    void startCountTime() {}
    void showPanelDark() {}
};

}  // namespace morvane
