/*
 * Flips a state and swaps the objects that show it.
 */
#include "platform/widgets/Toggle.h"

namespace morvane {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    // Comes before the signal, so listeners find the looks already switched.
    Show(on);
    changed.Emit(on);
}

void Toggle::Show(bool on) {
    on_ = on;
    if (whenOn_) whenOn_->SetActive(on);
    if (whenOff_) whenOff_->SetActive(!on);
}

void Toggle::SetLooks(Ref<SceneObject> whenOn, Ref<SceneObject> whenOff) {
    whenOn_ = whenOn;
    whenOff_ = whenOff;
    Show(on_);
}

void Toggle::OnClick() {
    // Goes out before the flip; `clicked` follows it.
    anyClicked.Emit(*this);
    SetOn(!on_);
    clicked.Emit();
}

}  // namespace morvane
