/*
 * Moves a slider back and forth between 0 and 1 while isRun is set, and keeps xAds and its label
 * matched to the slider's position. Clearing isRun freezes the meter and leaves the last
 * multiplier in xAds.
 */
#include "battle/results/KESHAdsRewards.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr float kSpeed = 1.0f;  // lengths of the meter a second

struct Zone {
    float from;
    float to;
    int multiplier;
    Color color;
};

// From the middle outwards.
constexpr Zone kZones[] = {
    {0.4f, 0.6f, 4, Color::Rgb(0xff0000)},
    {0.2f, 0.8f, 3, Color::Rgb(0xffeb04)},
    {0.0f, 1.0f, 2, Color::Rgb(0x00ff00)},
};

}  // namespace

void KESHAdsRewards::OnStart() {
    mIns = this;
    isRun = true;
    mValueLoad = mSlider->Value();
    mmmXAds();
}

void KESHAdsRewards::OnUpdate() {
    if (!isRun) return;
    const float step = isUpdateTo1 ? Time::UnscaledDelta() : -Time::Delta();
    mValueLoad = std::clamp(mValueLoad + step * kSpeed, 0.0f, 1.0f);
    // The clamp returns its limits exactly, so comparing floats for equality is reliable here. The
    // direction changes only at an end.
    if (mValueLoad == 0.0f || mValueLoad == 1.0f) isUpdateTo1 = mValueLoad == 0.0f;
    mSlider->SetValue(mValueLoad);
    mmmXAds();
}

void KESHAdsRewards::mmmXAds() {
    // The zones overlap and the first match wins, so the narrowest must come first: 0.5 lies in
    // all three and gives 4, 0.7 gives 3 and 0.9 gives 2.
    for (const Zone& zone : kZones) {
        if (mValueLoad < zone.from || mValueLoad > zone.to) continue;
        xAds = zone.multiplier;
        mTextXAds->color = zone.color;
        mTextXAds->SetText(fmt::format("x{}", xAds));
        return;
    }
}

}  // namespace morvane
