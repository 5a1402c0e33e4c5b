/*
 * Turns a held point into a value along the track and shows it with the knob and the fill.
 */
#include "platform/widgets/Slider.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Rect.h"

namespace morvane {

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // An unchanged value raises no signal.
    if (value == value_) return;
    value_ = value;
    ShowValue();
    changed.Emit(value);
}

void Slider::SetParts(Ref<SceneObject> knob, Ref<Image> fill) {
    knob_ = knob;
    fill_ = fill;
    ShowValue();
}

void Slider::OnHold(Vec2 point) {
    const Box track = Object().Get<Rect>().Bounds();
    // On a track from -100 to 100, x = 50 gives 0.75.
    if (draggable && track.Size().x > 0.0f) SetValue((ToLocal(point).x - track.min.x) / track.Size().x);
}

void Slider::ShowValue() {
    if (fill_) fill_->fill = value_;
    if (!knob_) return;
    const float x = Object().Get<Rect>().Bounds().At(Vec2(value_)).x;
    // Local positions count from the knob's anchor, hence the subtraction.
    knob_->SetLocalPosition({x - knob_->AnchorOffset().x, knob_->LocalPosition().y});
}

}  // namespace morvane
