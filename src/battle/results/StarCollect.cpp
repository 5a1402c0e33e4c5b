/*
 * Scales the camera object to 0.975 when enabled and back to 1 a quarter of a second later.
 */
#include "battle/results/StarCollect.h"

namespace morvane {
namespace {

constexpr float kPulseView = 3.9f / 4.0f;
constexpr float kPulseTime = 0.25f;

}  // namespace

void StarCollect::OnEnable() {
    cameraObject->SetScale(kPulseView);
    After(kPulseTime, [this] { cameraObject->SetScale(1.0f); });
}

}  // namespace morvane
