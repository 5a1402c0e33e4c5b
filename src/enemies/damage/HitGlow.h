#pragma once

#include "platform/render/Drawable.h"

namespace morvane {

// Shows an additive twin of a ship while a hit tints the ship, since a tint alone can only darken.
class HitGlow final : public Component {
public:
    HitGlow(Drawable& ship, Drawable& twin) : ship_(ship), twin_(twin) {
        twin.additive = true;
        twin.SetAlpha(0.0f);
    }

    void OnAnimate() override { twin_->SetAlpha(ship_->color == kWhite ? 0.0f : 0.8f); }

private:
    Ref<Drawable> ship_;
    Ref<Drawable> twin_;
};

}  // namespace morvane
