/*
 * Draws a sheet as an upright box as long as the distance between the two points, centred midway
 * and turned to face `to`.
 */
#include "platform/render/Beam.h"

#include "platform/render/Painter.h"
#include "platform/render/SpriteSheet.h"

namespace morvane {
namespace {

constexpr double kFramesPerSecond = 20.0;

}  // namespace

void Beam::Draw(Painter& painter) const {
    const SpriteSheet* sheet = sprite.Sheet();
    if (!sheet) return;
    const Vec2 size(width > 0.0f ? width * painter.PixelsPerUnit() : sheet->size.x,
                    glm::distance(from, to) * painter.PixelsPerUnit());
    const Box box = Box::Around(Vec2(0.0f), size);
    // The box's length runs along y, so a beam pointing straight up, at 90 degrees, needs no turn.
    painter.Place(Affine::Of((from + to) / 2.0f, AngleOf(to - from) - 90.0f));
    painter.Stretch(*sheet, box, box, static_cast<int>(Time::Now() * kFramesPerSecond));
}

}  // namespace morvane
