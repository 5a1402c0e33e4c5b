/*
 * Animates a beam burst by scaling its object, and keeps a Beam's ends on two moving points.
 */
#include "craft/projectiles/Beams.h"

#include "platform/animation/Tween.h"
#include "platform/render/Beam.h"

namespace morvane {
namespace {

constexpr float kFullLength = 0.8f;
constexpr float kGrowSeconds = 0.25f;
constexpr float kBurnSeconds = 2.0f;
constexpr float kLineWidth = 1.2f;

}  // namespace

void Bullet9Laser::OnEnable() {
    const float width = Object().Scale().x;
    // Only the length starts from zero. The 2 seconds run from switching on, so about 1.75 remain
    // at full length.
    Object().SetScale({width, 0.0f});
    tween::ScaleTo(Object(), {width, kFullLength}, {.time = kGrowSeconds});
    After(kBurnSeconds, [this] { Object().SetActive(false); });
}

void LaserControll::OnCreate() {
    laserLine = Object().Get<Beam>();
    laserLine->width = kLineWidth;
}

void LaserControll::OnAnimate() {
    laserLine->from = startPoint->Position();
    laserLine->to = endPoint->Position();
}

}  // namespace morvane
