#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace morvane {

// A look with four stages, of two weapon levels each. It takes its stage once.
class FourLevelAnimCharacter : public Component {
public:
    std::string anim1, anim2, anim3, anim4;

    void OnStart() override;
};

}  // namespace morvane
