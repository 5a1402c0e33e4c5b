#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// TODO(rewards): only what the social hub calls is here.
class PopupRewardEnough : public Component {
public:
    void ClickOk() { Object().SetActive(false); }
};

}  // namespace morvane
