#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

// Effects that repeat from their start on.
namespace morvane {

class Drawable;

class EffRotatedRT final : public Component {
public:
    float mTimes = 1.0f;  // Seconds to a turn.
    float mAngleBegin = 0.0f;
    float mAngleEnd = 360.0f;

    void OnStart() override;
};

// Swings the colour of its object's image back and forth.
class EffImgColor final : public Component {
public:
    Color mColorB;
    Color mColorE;
    float mTimeUpdate = 1.0f;

    void OnStart() override;
};

// Swings the alpha of whatever its object draws back and forth.
class EffTwink final : public Component {
public:
    float aMin = 0.3f;
    float aMax = 1.0f;
    float mTimeUpdate = 1.0f;

    void OnStart() override;
};
using EffTwinkImg = EffTwink;
using EffTwinkText = EffTwink;

// Blinks a sprite in step with the game's clock. As the first thing on a screen, it also applies the
// sound switch.
class FadeImage final : public Component {
public:
    float duration = 1.0f;  // From clear to opaque.
    Ref<Drawable> sprite;

    void OnStart() override;
    void OnUpdate() override;
};

// Spins a flat object about its upright axis, which narrows and mirrors it.
class Rotate final : public Component {
public:
    float angle = 0.0f;

    void OnStart() override { width_ = Object().Scale().x; }
    void OnUpdate() override;

private:
    float width_ = 1.0f;
};

}  // namespace morvane
