#include "enemies/CamiAni.h"

#include <cmath>

namespace morvane {
namespace {

constexpr float timeWait = 0.4f;
constexpr float kShakeReach = 0.09f;
// Radians a second. Two unrelated rates keep the jolts from lining up.
constexpr Vec2 kShakeRates{71.0f, 97.0f};

}  // namespace

void ShakeAnimation::OnAnimate() {
    seconds_ += Time::Delta();
    const float reach = Lerp(kShakeReach, 0.0f, seconds_ / timeWait);
    Object().SetPosition(Vec2(std::sin(seconds_ * kShakeRates.x), std::cos(seconds_ * kShakeRates.y)) *
                         reach);
}

void CamiAni::StartShake() {
    if (_ani->Enabled()) return;
    _ani->SetEnabled(true);
    After(timeWait, &CamiAni::StopShake);
}

void CamiAni::StopShake() {
    Object().SetPosition(Vec2(0.0f));
    _ani->SetEnabled(false);
}

}  // namespace morvane
