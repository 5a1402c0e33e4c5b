/*
 * Raises the click signals and, while the button is held, shrinks and tints what is drawn.
 */
#include "platform/widgets/Button.h"

#include "platform/widgets/Pointer.h"

namespace morvane {

void Button::Click() {
    if (interactable) OnClick();
}

void Button::OnClick() {
    anyClicked.Emit(*this);
    clicked.Emit();
}

void Button::Affect(DrawState& state) const {
    Control::Affect(state);
    if (!IsPressed()) return;
    const Vec2 centre = Pointer::CentreOf(Object());
    // The shift keeps the centre fixed: at scale 0.95 a centre at x = 200 becomes 190 + 10.
    state.view = state.view * Affine::Of(centre * (1.0f - pressedScale), 0.0f, Vec2(pressedScale));
    state.tint = state.tint * pressedTint;
}

}  // namespace morvane
