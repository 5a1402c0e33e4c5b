/*
 * Eases the shown percentage towards a target, a step each frame in unscaled time, and writes it
 * to the image and the label.
 */
#include "platform/widgets/ProgressBar.h"

#include <fmt/format.h>

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr float kFull = 100.0f;
constexpr float kLeastStep = 0.02f;  // So that the easing arrives.

}  // namespace

void ProgressBar::SetPercent(float percent) {
    // NaN fails the comparison too, so it becomes 0.
    target_ = percent > 0.0f ? std::min(percent, kFull) : 0.0f;
}

void ProgressBar::JumpTo(float percent) {
    SetPercent(percent);
    shown_ = target_;
    Show();
}

void ProgressBar::OnAnimate() {
    if (shown_ == target_) return;
    // With speed 8, a gap of 50 and a frame of 0.05 s, the step is 20.
    const float step = std::abs(target_ - shown_) * speed * Time::UnscaledDelta();
    shown_ = std::abs(target_ - shown_) <= kLeastStep ? target_ : MoveTowards(shown_, target_, step);
    Show();
}

void ProgressBar::Show() {
    if (fill) fill->fill = shown_ / kFull;
    if (label) label->SetText(fmt::format("{:.0f}%", shown_));
}

}  // namespace morvane
