#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class InputField;

// The panel that redeems a gift code.
class GiftCodeControl final : public Component {
public:
    Ref<InputField> inputgift;

    void sendGift();
    void close() { Object().SetActive(false); }
};

}  // namespace morvane
