#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The popup that pays what the social hub offered a player who was short of something.
class PopupRewardEnough final : public Component {
public:
    void ClickOk();
};

}  // namespace morvane
