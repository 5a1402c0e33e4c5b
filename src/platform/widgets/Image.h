#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Picture.h"
#include "platform/render/Sprite.h"

namespace morvane {

// A picture stretched over its object's Rect, keeping the sprite's nine-slice borders. Without a Rect
// it has the sprite's size; without a picture it is a rectangle of plain colour.
class Image : public Drawable {
public:
    // Which part of the picture `fill` shows. The radial ones sweep from straight up.
    enum class FillMode : std::uint8_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    explicit Image(Sprite shown = {}, Color tint = kWhite) : sprite(shown) { color = tint; }

    Sprite sprite;
    Sprite disabledSprite;  // If set, shown within a control that is not interactable.
    Picture picture;        // If set, shown in place of either.
    int frame = 0;
    bool keepAspect = false;

    FillMode fillMode = FillMode::FromLeft;
    float fill = 1.0f;  // 0 to 1.

    // Even a clear image stops presses. Switch this off for decoration that lies over other things.
    bool blocksPointer = true;

protected:
    void Draw(Painter& painter) const override;
    bool Catches(Vec2 point) const override;

private:
    const SpriteSheet* Sheet(bool interactable = true) const;
    Box Bounds() const;
    void DrawSweep(Painter& painter, const SpriteSheet& sheet, const Box& box) const;
};

}  // namespace morvane
