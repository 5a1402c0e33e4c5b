#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The flash of a pick-up being collected.
class ItemCollisEffect : public Component {
public:
    void SetInfo(Vec2 position);

    void OnEnable() override;
};

}  // namespace morvane
