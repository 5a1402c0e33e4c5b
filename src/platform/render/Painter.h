#pragma once

#include <span>

#include "platform/base/Color.h"
#include "platform/render/Box.h"
#include "platform/render/Sprite.h"

namespace morvane {

class Batcher;
struct DrawState;
struct Region;

// What a Drawable draws with. Coordinates are logical pixels from its object's origin, y up. The
// object's transform, the drawable's colour, group alpha and clipping are applied here.
class Painter {
public:
    // `world` is the object's transform, and `density` the output's pixels to a logical one.
    Painter(Batcher& batcher, const DrawState& state, const Affine& world, float density);

    // A sprite at its own size, centred on `local`'s origin. Frames wrap round.
    void Draw(Sprite sprite, const Affine& local = {}, Color color = kWhite, bool additive = false,
              int frame = 0);

    // Stretches a picture over `box`, keeping its nine-slice borders. Only what lies in `window` shows.
    void Stretch(const SpriteSheet& sheet, const Box& box, const Box& window, int frame = 0);
    // Stretches a region over `box`.
    void Quad(const Region& region, const Box& box, Color color = kWhite);
    // The same, but only a triangle or a convex quadrilateral within the box shows.
    void Polygon(const Region& region, const Box& box, std::span<const Vec2> corners, Color color = kWhite);
    // Plain colour.
    void Fill(const Box& box, Color color = kWhite);

    // Draws from now on as if the object had this world transform.
    void Place(const Affine& world);
    // Replaces the drawable's own colour and blending from now on.
    void Tint(Color color, bool additive);

    // 1 under a canvas, kPixelsPerUnit in the world.
    float PixelsPerUnit() const;
    // Logical pixels to one of the drawable's own, and output pixels to a logical one.
    float Scale() const;
    float Density() const { return density_; }
    // False within a button or a group that is not interactable.
    bool Interactable() const;

private:
    void Emit(const Region& region, const Box& box, std::span<const Vec2> corners, const Affine& toScreen,
              Color color, bool additive);

    Batcher& batcher_;
    const DrawState& state_;
    float density_;
    Affine toScreen_;
    Color tint_;
    bool additive_ = false;
};

}  // namespace morvane
