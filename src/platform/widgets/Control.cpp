/*
 * Gives controls their disabled look, their hit area and their local coordinates.
 */
#include "platform/widgets/Control.h"

#include "platform/widgets/Pointer.h"
#include "platform/widgets/Rect.h"

namespace morvane {
namespace {

constexpr Color kDisabledTint = Color::Rgb(0x9a9ca6);

}  // namespace

bool Control::IsPressed() const {
    return Pointer::Holds(*this);
}

void Control::Affect(DrawState& state) const {
    // Only the outermost disabled control or group counts, so nested ones don't darken the tint
    // again.
    if (interactable || !state.interactable) return;
    state.interactable = false;
    state.tint = state.tint * kDisabledTint;
}

// `point` is in the object's own coordinates. Without a Rect, the control itself catches nothing.
bool Control::Catches(Vec2 point) const {
    const auto bounds = Rect::BoundsOf(Object());
    return bounds && bounds->Contains(point);
}

Vec2 Control::ToLocal(Vec2 point) const {
    return Object().WorldTransform().Inverse().Point(point);
}

}  // namespace morvane
