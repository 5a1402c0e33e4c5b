#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace morvane {

// Fills a rectangle centred on its object with repeats of a tile sprite.
class ScrollingTexture : public Drawable {
public:
    explicit ScrollingTexture(Sprite tile = {}, int sortingOrder = 0) : sprite(tile) { order = sortingOrder; }

    Sprite sprite;
    Vec2 size = kScreenSize;  // Logical pixels.
    // In tiles. As y grows the picture moves down, as the ground does under a craft that flies up.
    Vec2 offset{0.0f};

protected:
    void Draw(Painter& painter) const override;
};

}  // namespace morvane
