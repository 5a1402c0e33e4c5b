#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace morvane {

// Shows a sprite at its own size, centred on its object. A strip plays from the moment it is enabled.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite shown = {}, int sortingOrder = 0) : sprite(shown) { order = sortingOrder; }

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    int frame = 0;                  // The strip's first frame, or the one that it holds.
    float framesPerSecond = 15.0f;  // In scaled time; 0 holds.
    bool loop = true;               // Otherwise the last frame stays.

    void Restart();
    int ShownFrame() const;

protected:
    void OnEnable() override { Restart(); }
    void Draw(Painter& painter) const override;

private:
    double startTime_ = 0.0;
};

}  // namespace morvane
