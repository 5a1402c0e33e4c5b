/*
 * Keeps an object's anchor offset in step with its parent's rectangle. A new size or pivot shifts
 * the object's own bounds, so its direct children are anchored again too; a new anchor leaves
 * those bounds alone.
 */
#include "platform/widgets/Rect.h"

namespace morvane {

void Rect::SetSize(Vec2 size) {
    size_ = size;
    OnPlaced();
}

void Rect::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Reanchor();
}

void Rect::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    OnPlaced();
}

std::optional<Box> Rect::BoundsOf(const SceneObject& object) {
    const Rect* rect = object.TryGet<Rect>();
    return rect ? std::optional(rect->Bounds()) : std::nullopt;
}

Box Rect::ScreenBounds() const {
    return Bounds().Transformed(Object().WorldTransform());
}

void Rect::OnPlaced() {
    Reanchor();
    for (const auto& child : Object().Children()) {
        if (auto* rect = child->TryGet<Rect>()) rect->Reanchor();
    }
}

void Rect::Reanchor() {
    // In a parent spanning -50 to 50 across, kRight puts the offset's x at 50.
    Object().SetAnchorOffset(BoundsOf(*Object().Parent()).value_or(Box::Screen()).At(anchor_));
}

}  // namespace morvane
