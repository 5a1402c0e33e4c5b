/*
 * Builds a label on its own overlay canvas and rewrites it with a smoothed frame time and the rate
 * that follows from it. OnCreate takes the first clock reading, so the first OnUpdate measures one
 * interval and not the whole time since the start.
 */
#include "battle/scenery/FPSController.h"

#include <fmt/core.h>

#include "platform/base/Clock.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr Vec2 kLabelSize{kScreenSize.x, kScreenSize.y * 0.02f};
constexpr float kFontSize = kScreenSize.y * 0.04f;
constexpr float kSmoothing = 0.1f;

}  // namespace

void FPSController::OnCreate() {
    SceneObject& overlay = Object().AddChild("frameTime");
    overlay.Add<Canvas>(SortingLayer::Overlay);
    SceneObject& corner = overlay.AddChild("label");
    corner.Add<Rect>(kLabelSize, anchor::kTopLeft, anchor::kTopLeft);
    label_ = corner.Add<Text>("", TextStyle{.size = kFontSize,
                                            .align = Align::Left,
                                            .verticalAlign = VerticalAlign::Top,
                                            .shrinkLimit = 1.0f});
    label_->color = Color::Rgb(0xffeb04);
    lastFrame_ = Clock::SinceStart();
}

void FPSController::OnUpdate() {
    // The game's own frame time is fixed, so only the real clock has anything to tell.
    const double now = Clock::SinceStart();
    // Moves a tenth of the way to the newest interval. From 0, steady 20 ms frames give 2 ms, then
    // 3.8 ms, so the readout needs a moment to settle.
    deltaTime += (static_cast<float>(now - std::exchange(lastFrame_, now)) - deltaTime) * kSmoothing;
    // Guards the division below while no time has been measured.
    if (deltaTime > 0.0f)
        label_->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime));
}

}  // namespace morvane
