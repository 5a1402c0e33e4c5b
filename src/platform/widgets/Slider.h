#pragma once

#include "platform/base/Signal.h"
#include "platform/widgets/Control.h"

namespace morvane {

class Image;

// A value from 0 at the left edge of its Rect to 1 at the right.
class Slider : public Control {
public:
    Signal<float> changed;

    // False makes it a meter that only SetValue moves, without the dim look of a disabled control.
    bool draggable = true;

    float Value() const { return value_; }
    void SetValue(float value);

    // `knob` is a child that moves along the Rect; `fill` is filled to the value. Either may be empty.
    void SetParts(Ref<SceneObject> knob, Ref<Image> fill = nullptr);

protected:
    void OnPress(Vec2 point) override { OnHold(point); }
    void OnHold(Vec2 point) override;
    bool KeepsDrag() const override { return draggable; }

private:
    void ShowValue();

    float value_ = 0.0f;
    Ref<SceneObject> knob_;
    Ref<Image> fill_;
};

}  // namespace morvane
