#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Silences a lost battle.
class PopupLoseControl : public Component {
public:
    void OnStart() override;
};

}  // namespace morvane
