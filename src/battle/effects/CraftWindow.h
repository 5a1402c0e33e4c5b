#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Makes a button of the battle's interface see-through while the craft is under it.
class CraftWindow final : public Component {
public:
    void OnAnimate() override;
};

}  // namespace morvane
