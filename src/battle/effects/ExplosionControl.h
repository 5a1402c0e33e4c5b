#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// A pooled explosion. Its particles and its sound play when it is switched on.
class ExplosionControl : public Component {
public:
    // Which pool it belongs to.
    enum Type { kHit, kSmall, kLarge, kBoss, kWholeScreen };

    Type type = kHit;

    void SetInfo(Vec2 position);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace morvane
