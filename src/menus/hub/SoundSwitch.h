#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Makes the Toggle on its object the sound switch of a menu's settings.
class SoundSwitch final : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace morvane
