#pragma once

#include "platform/base/PerRun.h"
#include "platform/base/Signal.h"
#include "platform/widgets/Control.h"

namespace morvane {

// Its looks are the images and texts on and below its object. They are drawn smaller and darker while
// it is pressed, which leaves their transforms and colours free for animation.
class Button : public Control {
public:
    // Any button or toggle was clicked; raised before its own signal.
    static inline Signal<Button&>& anyClicked = PerRun<Signal<Button&>>();

    Signal<> clicked;

    // For a button that is not to move, such as the dim panel behind a dialog, set these to 1 and white.
    float pressedScale = 0.95f;
    Color pressedTint = Color::Rgb(0xcccccc);

    // Acts as a click does, if it is interactable.
    void Click();

protected:
    void OnClick() override;
    void Affect(DrawState& state) const override;
};

}  // namespace morvane
