#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// Ties the emitters' bullet field, on the same object, to the battle: it aims at the craft, sounds each
// volley, and is swept clean by the destroy-all pick-up.
class PatternField : public Component {
public:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace morvane
