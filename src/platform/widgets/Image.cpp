/*
 * Draws a picture, or plain colour, into a box and shows as much of it as `fill` asks for. Draw
 * picks the sheet, fits the box, and then either cuts it along one side or leaves the radial modes
 * to DrawSweep. Catches tests the whole box from Bounds, so neither `fill` nor `keepAspect`
 * changes where the image is hit.
 */
#include "platform/widgets/Image.h"

#include <array>

#include "platform/render/Painter.h"
#include "platform/render/SpriteSheet.h"
#include "platform/widgets/Rect.h"

namespace morvane {
namespace {

// Stands in for a picture where there is none.
const SpriteSheet& PlainColor() {
    static const SpriteSheet plain{.size = Vec2(1.0f), .frames = {Region{}}};
    return plain;
}

// Moves the side opposite the one the fill starts from. For a box 100 wide and a fill of 0.25,
// FromLeft lowers `max.x` by 75. The radial modes leave the box whole.
Box FilledPart(Box box, Image::FillMode mode, float fill) {
    const Vec2 rest = box.Size() * (1.0f - fill);
    switch (mode) {
        case Image::FillMode::FromLeft: box.max.x -= rest.x; break;
        case Image::FillMode::FromRight: box.min.x += rest.x; break;
        case Image::FillMode::FromBottom: box.max.y -= rest.y; break;
        case Image::FillMode::FromTop: box.min.y += rest.y; break;
        default: break;
    }
    return box;
}

}  // namespace

const SpriteSheet* Image::Sheet(bool interactable) const {
    if (picture) return picture.Sheet();
    return (!interactable && disabledSprite ? disabledSprite : sprite).Sheet();
}

Box Image::Bounds() const {
    const SpriteSheet* sheet = Sheet();
    return Rect::BoundsOf(Object()).value_or(Box::Around(Vec2(0.0f), sheet ? sheet->size : Vec2(0.0f)));
}

bool Image::Catches(Vec2 point) const {
    return blocksPointer && Bounds().Contains(point);
}

void Image::Draw(Painter& painter) const {
    const SpriteSheet* shown = Sheet(painter.Interactable());
    // A sprite without a sheet draws nothing, while an image with no sprite falls back to plain
    // colour. The negated test also rejects a NaN fill.
    if ((sprite && !shown) || !(fill > 0.0f)) return;
    const SpriteSheet& sheet = shown ? *shown : PlainColor();

    Box box = Bounds();
    if (keepAspect) {
        // The smaller ratio makes the whole picture fit. A 50 by 50 sheet in a 200 by 100 box has
        // ratios 4 and 2, so it is drawn 100 by 100 in the middle.
        const Vec2 fit = box.Size() / sheet.size;
        box = Box::Around(box.Centre(), sheet.size * std::min(fit.x, fit.y));
    }
    if (fill < 1.0f && (fillMode == FillMode::Clockwise || fillMode == FillMode::Anticlockwise)) {
        DrawSweep(painter, sheet, box);
        return;
    }
    // A sliced bar gets shorter and keeps both its ends; any other picture is cut off.
    const Box filled = FilledPart(box, fillMode, std::min(fill, 1.0f));
    const bool sliced = sheet.lowBorder + sheet.highBorder != Vec2(0.0f);
    painter.Stretch(sheet, sliced ? filled : box, filled, frame);
}

void Image::DrawSweep(Painter& painter, const SpriteSheet& sheet, const Box& box) const {
    // In eighths of a turn, so that each triangle's outer side lies along one edge of the box.
    constexpr int kWedges = 8;
    const float turn = fillMode == FillMode::Clockwise ? -360.0f : 360.0f;
    const auto edgeAt = [&](float share) {
        // Cutting the share at `fill` shortens the last wedge: with a fill of 0.3, the third runs
        // from 0.25 to 0.3 rather than to 0.375.
        const Vec2 ray = Direction(90.0f + turn * std::min(share, fill));
        // Dividing by the larger component pushes the ray out to the edge of a square. At 45
        // degrees both become 1, which gives the box's corner.
        return box.At(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    for (int wedge = 0; wedge < kWedges && !box.Empty(); ++wedge) {
        const float start = static_cast<float>(wedge) / kWedges;
        if (start >= fill) break;
        const std::array corners{box.Centre(), edgeAt(start), edgeAt(start + 1.0f / kWedges)};
        painter.Polygon(sheet.Frame(frame), box, corners);
    }
}

}  // namespace morvane
