/*
 * Starts endless tweens once, in OnStart, or works out the look anew each frame from a clock or an
 * angle.
 */
#include "ui/effects/EffLoops.h"

#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/render/Drawable.h"
#include "ui/SoundController.h"

namespace morvane {
namespace {

constexpr float kSpinDegreesPerSecond = 100.0f;

}  // namespace

void EffRotatedRT::OnStart() {
    tween::Value(*this, mAngleBegin, mAngleEnd, {&Object(), &SceneObject::SetRotation},
                 {.time = mTimes, .loop = tween::Loop::Restart});
}

void EffImgColor::OnStart() {
    auto& image = Object().Get<Drawable>();
    image.color = mColorB;
    tween::ColorTo(image, mColorE, {.time = mTimeUpdate, .loop = tween::Loop::PingPong});
}

void EffTwink::OnStart() {
    auto& drawn = Object().Get<Drawable>();
    drawn.SetAlpha(aMin);
    tween::FadeTo(drawn, aMax, {.time = mTimeUpdate, .loop = tween::Loop::PingPong});
}

void FadeImage::OnStart() {
    // Without a sound controller the pause state is left as it is.
    if (SoundController::instance) Audio::SetPaused(!SoundController::instance->isAudio);
}

void FadeImage::OnUpdate() {
    // Runs from 0 to 2, and the alpha rises and falls with it. With a duration of 2, second 3
    // gives 1.5 and an alpha of 0.5.
    const auto swing = static_cast<float>(std::fmod(Time::Now() / duration, 2.0));
    sprite->color = kWhite.WithAlpha(1.0f - std::abs(swing - 1.0f));
}

void Rotate::OnUpdate() {
    angle = std::fmod(angle + kSpinDegreesPerSecond * Time::Delta(), 360.0f);
    // The cosine takes the width to 0 at 90 degrees and to its negative, the mirror image, at 180.
    // Starting from width_ keeps the shrinking from adding up.
    Object().SetScale({width_ * std::cos(Radians(angle)), Object().Scale().y});
}

}  // namespace morvane
