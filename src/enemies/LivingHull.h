#pragma once

#include "platform/render/SpriteRenderer.h"

namespace morvane {

// The picture of a common enemy, with a flickering exhaust and a pulsing core. It lights up while a hit
// tints it. All of it comes from one atlas, so that a whole wave is still one draw call.
class LivingHull final : public SpriteRenderer {
public:
    // `phase`, in seconds, keeps the ships of a wave from pulsing in step.
    LivingHull(Sprite shown, int sortingOrder, float phase)
        : SpriteRenderer(shown, sortingOrder), phase_(phase) {}

protected:
    void Draw(Painter& painter) const override;

private:
    float phase_;
};

}  // namespace morvane
