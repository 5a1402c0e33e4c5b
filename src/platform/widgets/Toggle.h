#pragma once

#include "platform/widgets/Button.h"

namespace morvane {

// A button that flips between on and off.
class Toggle : public Button {
public:
    // Raised by a click and by SetOn, whenever the value really changes.
    Signal<bool> changed;

    void SetOn(bool on);
    // Without raising `changed`.
    void Show(bool on);

    // The objects that are active only while it is on, and only while it is off. Either may be empty.
    void SetLooks(Ref<SceneObject> whenOn, Ref<SceneObject> whenOff = nullptr);

protected:
    void OnClick() override;

private:
    bool on_ = false;
    Ref<SceneObject> whenOn_;
    Ref<SceneObject> whenOff_;
};

}  // namespace morvane
