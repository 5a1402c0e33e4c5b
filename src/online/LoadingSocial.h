#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// The overlay that covers a scene while the social hub waits for an answer. Its object carries an Image.
class LoadingSocial final : public Component {
public:
    static inline Ref<LoadingSocial> instance;

    void OnStart() override;
};

}  // namespace morvane
