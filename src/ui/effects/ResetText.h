#pragma once

#include "platform/widgets/InputField.h"

namespace morvane {

// Empties an input field each time it is shown.
class ResetText final : public Component {
public:
    Ref<InputField> inputText;

    void OnEnable() override { inputText->SetText(""); }
};

}  // namespace morvane
