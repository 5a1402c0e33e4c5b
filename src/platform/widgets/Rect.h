#pragma once

#include <optional>

#include "platform/render/Box.h"
#include "platform/scene/Component.h"

namespace morvane {

// Places within a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
}  // namespace anchor

// The rectangle that an object's widgets fill, in logical pixels. The object's local position is the
// way from the anchor, a place in its parent's Rect, to the pivot, a place in its own. A parent without a
// Rect counts as one the size of the screen. Anchors other than the centre need a canvas.
class Rect final : public Component {
public:
    explicit Rect(Vec2 size = Vec2(0.0f), Vec2 anchor = anchor::kCentre, Vec2 pivot = anchor::kCentre)
        : size_(size), anchor_(anchor), pivot_(pivot) {}

    Vec2 Size() const { return size_; }
    Vec2 Anchor() const { return anchor_; }
    Vec2 Pivot() const { return pivot_; }
    void SetSize(Vec2 size);
    void SetAnchor(Vec2 anchor);
    void SetPivot(Vec2 pivot);

    // Around the object's origin.
    Box Bounds() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }
    // Nothing for an object without a Rect.
    static std::optional<Box> BoundsOf(const SceneObject& object);
    // In canvas coordinates.
    Box ScreenBounds() const;

protected:
    void OnPlaced() override;

private:
    void Reanchor();

    Vec2 size_;
    Vec2 anchor_;
    Vec2 pivot_;
};

}  // namespace morvane
