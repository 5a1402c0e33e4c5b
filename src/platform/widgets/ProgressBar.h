#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Image;
class Text;

// Eases an image's fill towards a percentage.
class ProgressBar : public Component {
public:
    Ref<Image> fill;
    Ref<Text> label;     // Optional; reads like "42%".
    float speed = 8.0f;  // The gap closes by this many times itself in a real second.

    // The target, from 0 to 100.
    float Percent() const { return target_; }
    void SetPercent(float percent);
    // Without easing.
    void JumpTo(float percent);

protected:
    void OnEnable() override { Show(); }
    void OnAnimate() override;

private:
    void Show();

    float target_ = 0.0f;
    float shown_ = 0.0f;
};

}  // namespace morvane
