#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A rock that drifts across the background for ten seconds.
class Rock : public Component {
public:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    bool fromLeft_ = false;
};

}  // namespace morvane
