/*
 * Holds independent behaviours that change a bullet's size, path or lifetime. Those that pop in or
 * reset a pose do their clean-up in OnDisable, so that a reused copy starts its next flight from a
 * known state.
 */
#include "craft/projectiles/BulletTraits.h"

#include "craft/projectiles/Flight.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Body.h"

namespace morvane {
namespace {

struct Pulse {
    float width;
    float seconds;
};
constexpr Pulse kSwell{1.0f, 0.3f};
constexpr Pulse kNarrow{0.8f, 1.0f};

struct PopIn {
    float from;
    Vec2 to;
    float seconds;
};
constexpr PopIn kDan1Pop{0.3f, {1.4f, 1.5f}, 0.12f};
constexpr PopIn kDan4Pop{0.1f, {1.13f, 1.5f}, 0.1f};
constexpr float kGrowthPerOffset = 0.2f;

constexpr float kWaveSeconds = 1.8f;

constexpr float kTestGrowth = 0.1f;  // each frame
constexpr float kTestFullSize = 2.0f;

}  // namespace

void Bullet3Control::OnUpdate() {
    // A triangle wave from 0 to 1 and back over twice the duration. With a duration of 1, time
    // 1.75 gives 0.25 and swells, while time 1 gives 1 and narrows. It rests on the global clock,
    // which keeps all copies in step.
    const double phase = std::abs(std::remainder(Time::Now() / duration, 2.0));
    // A running tween is left to finish, so the pulse changes direction only between tweens.
    if (phase == 0.5 || tween::Running(Object())) return;
    const Pulse pulse = phase < 0.5 ? kSwell : kNarrow;
    tween::ScaleTo(Object(), {pulse.width, Object().Scale().y}, {.time = pulse.seconds});
}

void Bullet4Control::OnStart() {
    tween::FollowPath(Object(), pathName, {.time = timeRun, .delay = timeDelay, .ease = Ease::Linear});
}

void Dan1Controller::OnStart() {
    tween::ScaleTo(Object(), kDan1Pop.to, {.time = kDan1Pop.seconds});
}

void Dan1Controller::OnEnable() {
    if (tween::Running(Object())) return;
    // An offset of 1 adds 0.2 to the target size.
    tween::ScaleTo(Object(), kDan1Pop.to + kGrowthPerOffset * offset, {.time = kDan1Pop.seconds});
}

void Dan1Controller::OnDisable() {
    // Sets the small size from which the next pop grows; without it a reused copy would already be
    // large.
    Object().SetScale(kDan1Pop.from);
}

void Dan4Controller::OnEnable() {
    if (!tween::Running(Object())) tween::ScaleTo(Object(), kDan4Pop.to, {.time = kDan4Pop.seconds});
}

void Dan4Controller::OnDisable() {
    Object().SetScale(kDan4Pop.from);
}

void DuoiDan6Control::OnStart() {
    After(kWaveSeconds, [this] { Object().Destroy(); });
}

void PoseReset::OnDisable() {
    Object().SetLocalRotation(0.0f);
    Object().SetScale(1.0f);
}

void TestBulletController::OnStart() {
    Object().SetScale(kTestGrowth);
}

void TestBulletController::OnUpdate() {
    FlyForward(Object().Get<Body>(), speed);
    // The growth counts frames, not seconds: from 0.1 it takes about 19 frames to reach full size.
    if (Object().Scale().x < kTestFullSize) Object().SetScale(Object().Scale() + kTestGrowth);
}

}  // namespace morvane
