#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace morvane {

class ScrollView;

// Once a drag or a fling of the list on its object has slowed, glides it until a row lines up with the top.
class AutoPickRow final : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;

private:
    // How far down the list the row to settle on begins.
    std::optional<float> PickRow() const;

    Ref<ScrollView> scrollView;
    std::optional<float> targetPickting;
    bool up = false;        // The last movement went towards the top.
    bool isChange = false;  // The pointer has been released at least once.
    float lastValue = 0.0f;
};

}  // namespace morvane
