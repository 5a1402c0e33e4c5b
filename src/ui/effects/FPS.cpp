#include "ui/effects/FPS.h"

#include <numeric>

#include <fmt/format.h>

#include "platform/base/Clock.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr Color kGood{0.0f, 1.0f, 0.0f};
constexpr Color kFair{1.0f, 0.92156863f, 0.015686275f};
constexpr Color kPoor{1.0f, 0.0f, 0.0f};

}  // namespace

void FPS::OnUpdate() {
    // By the real clock: the game's own frame time is fixed, and would always read 60.
    const double now = Clock::SinceStart();
    frameTimes.push_back(lastFrame_ ? static_cast<float>(now - *lastFrame_) : Time::kStep);
    lastFrame_ = now;
    if (std::ssize(frameTimes) < sampleFrames - 1) return;

    // Rounded as it is shown, so that a reading of 60.00 is never coloured as below 60.
    const double seconds = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0);
    const double rate = seconds > 0.0 ? static_cast<double>(frameTimes.size()) / seconds : 0.0;
    fps = static_cast<float>(std::round(rate * 100.0) / 100.0);
    fpsCounter->SetText(fmt::format("{:.2f}", fps));
    fpsCounter->color = fps >= greenFrames ? kGood : fps >= yellowFrames ? kFair : kPoor;
    frameTimes.clear();
}

}  // namespace morvane
