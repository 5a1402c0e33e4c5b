#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace morvane {

// A sprite stretched between two points: its bottom at `from`, its top at `to`. The sprite's nine-slice
// borders make end caps, and a strip plays in a loop.
class Beam : public Drawable {
public:
    explicit Beam(Sprite shown = {}, int sortingOrder = 0) : sprite(shown) { order = sortingOrder; }

    Sprite sprite;
    // World positions and world units (pixels under a canvas); the object's transform plays no part.
    Vec2 from{0.0f};
    Vec2 to{0.0f};
    float width = 0.0f;  // 0 is the sprite's own.

protected:
    void Draw(Painter& painter) const override;
};

}  // namespace morvane
