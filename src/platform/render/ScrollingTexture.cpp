/*
 * Lays a grid of whole tiles, shifted by the offset's fraction, over the rectangle and stretches
 * the sheet into each, passing the rectangle along as the bounds.
 */
#include "platform/render/ScrollingTexture.h"

#include "platform/render/Painter.h"
#include "platform/render/SpriteSheet.h"

namespace morvane {

void ScrollingTexture::Draw(Painter& painter) const {
    const SpriteSheet* sheet = sprite.Sheet();
    if (!sheet) return;
    const Box window = Box::Around(Vec2(0.0f), size);
    // With tiles 100 wide, a window from -100 to 100 and an offset of 0.25, this is -125, and
    // three columns reach 175.
    const Vec2 start = window.min - glm::fract(offset) * sheet->size;
    const glm::ivec2 tiles(glm::ceil((window.max - start) / sheet->size));
    const auto corner = [&](int column, int row) { return start + Vec2(column, row) * sheet->size; };
    for (int row = 0; row < tiles.y; ++row) {
        for (int column = 0; column < tiles.x; ++column) {
            painter.Stretch(*sheet, {corner(column, row), corner(column + 1, row + 1)}, window);
        }
    }
}

}  // namespace morvane
