/*
 * Turns drawing calls in an object's logical pixels into coloured vertices for the batcher. The
 * calls for sprites, stretched pictures, quads and fills all end in Emit, which applies the
 * transform, the tint and the clip. Place and Tint change what later calls use, and leave earlier
 * ones alone.
 */
#include "platform/render/Painter.h"

#include "platform/render/Batcher.h"
#include "platform/render/Visual.h"

namespace morvane {
namespace {

std::array<Vec2, 4> CornersOf(const Box& box) {
    return {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)};
}

}  // namespace

// Keeps references to the batcher and the state, so both must outlive the painter.
Painter::Painter(Batcher& batcher, const DrawState& state, const Affine& world, float density)
    : batcher_(batcher), state_(state), density_(density), tint_(state.tint) {
    Place(world);
}

void Painter::Draw(Sprite sprite, const Affine& local, Color color, bool additive, int frame) {
    const SpriteSheet* sheet = sprite.Sheet();
    if (!sheet) return;
    const Box box = Box::Around(Vec2(0.0f), sheet->size);
    Emit(sheet->Frame(frame), box, CornersOf(box), toScreen_ * local, color, additive);
}

void Painter::Stretch(const SpriteSheet& sheet, const Box& box, const Box& window, int frame) {
    // Borders that don't fit the box shrink alike.
    const Vec2 borders = glm::max(sheet.lowBorder + sheet.highBorder, Vec2(1.0f));
    // With borders of 20 and 20 in a box 30 wide this is 0.75: each border takes 15 and the middle
    // vanishes. The lower limit of 1 above keeps a sheet without borders from dividing by zero.
    const Vec2 squeeze = glm::min(box.Size() / borders, Vec2(1.0f));
    const Region& whole = sheet.Frame(frame);
    const std::array cuts{box.min, box.min + sheet.lowBorder * squeeze, box.max - sheet.highBorder * squeeze,
                          box.max};
    // Cut at the full borders, unlike the box, so a squeezed border is shrunk and not cropped.
    const std::array uvs{whole.uv.min, whole.uv.At(sheet.lowBorder / sheet.size),
                         whole.uv.At(1.0f - sheet.highBorder / sheet.size), whole.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& lines) {
                return Box{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Box shown = cell(cuts).Intersection(window);
            // The whole cell goes along with the visible corners, because Emit measures texture
            // positions against it. The window thus crops the picture without rescaling it.
            if (!shown.Empty()) Polygon({whole.page, cell(uvs)}, cell(cuts), CornersOf(shown));
        }
    }
}

void Painter::Quad(const Region& region, const Box& box, Color color) {
    if (!box.Empty()) Polygon(region, box, CornersOf(box), color);
}

void Painter::Polygon(const Region& region, const Box& box, std::span<const Vec2> corners, Color color) {
    Emit(region, box, corners, toScreen_, color, false);
}

void Painter::Fill(const Box& box, Color color) {
    Quad(Region{}, box, color);
}

void Painter::Place(const Affine& world) {
    toScreen_ = state_.view * world;
    // Only the axes shrink. The translation is already in world units, while the coordinates to be
    // drawn are in pixels.
    toScreen_.xAxis /= PixelsPerUnit();
    toScreen_.yAxis /= PixelsPerUnit();
}

void Painter::Tint(Color color, bool additive) {
    // Starts from the inherited tint each time, so repeated calls don't pile up.
    tint_ = state_.tint * color;
    additive_ = additive;
}

float Painter::PixelsPerUnit() const {
    return state_.PixelsPerUnit();
}

float Painter::Scale() const {
    return std::max(glm::length(toScreen_.xAxis), glm::length(toScreen_.yAxis));
}

bool Painter::Interactable() const {
    return state_.interactable;
}

void Painter::Emit(const Region& region, const Box& box, std::span<const Vec2> corners,
                   const Affine& toScreen, Color color, bool additive) {
    color = color * tint_;
    const float alpha = std::min(color.a, 1.0f);
    // Written this way round so that a NaN alpha is dropped too.
    if (!(alpha > 0.0f)) return;
    // Colours are premultiplied, so an alpha of 0 adds the light without dimming what lies behind.
    const Rgba bytes = ToBytes((color * alpha).WithAlpha(additive || additive_ ? 0.0f : alpha));
    std::array<Vertex, 4> vertices;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        vertices.at(i) = {toScreen.Point(corners[i]), region.uv.At((corners[i] - box.min) / box.Size()),
                          bytes};
    }
    batcher_.Add(region.page, std::span(vertices).first(corners.size()), state_.clip);
}

}  // namespace morvane
