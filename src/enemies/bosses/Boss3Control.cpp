/*
 * Steps the third boss through its states. ChangeAnim opens the fight and switches on the detached
 * wings, which count themselves out through Constants::boss3State. When both are gone, Act starts
 * ExpandWing, whose end sets isMove and so begins the roaming that WaitMove keeps going.
 */
#include "enemies/bosses/Boss3Control.h"

#include <utility>

#include "core/Constants.h"
#include "enemies/EnemyStats.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "enemies/minibosses/Wander.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"

namespace morvane {
namespace {

constexpr int kSlot = 4;
constexpr BossSheet kSheet{HostileKind::Boss3, EnemyStats::kFirstBossRow + 2, {70, 100}, 1.8f, kSlot, 6};

constexpr float kBuildSeconds = 2.0f;
constexpr float kRiseHeight = 5.0f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kSinkSeconds = 3.0f;
constexpr Vec2 posMoveSecond{0.0f, -0.028f};
// Each leg ends on the other side of the centre line, never so far out that the body, which reaches 0.85
// to either side, leaves the screen's ±2.4.
constexpr WanderBounds kRoamingBounds{{0.5f, 1.0f}, {1.55f, 2.5f}};
constexpr float kLaserHalfPeriod = 4.0f;

}  // namespace

Boss3Control::Boss3Control() : Boss(kSheet) {}

void Boss3Control::OnCreate() {
    Boss::OnCreate();
    instance = this;
}

void Boss3Control::Prepare() {
    Constants::boss3State = kBothWings;
    secondMove = isMove = false;
    ShowEntryForm(true);
    wingSmall1->SetActive(false);
    wingSmall2->SetActive(false);
    laser1.SwitchOff();
    laser2.SwitchOff();
}

void Boss3Control::Arrive() {
    ShowEntryForm(false);
    Run(ChangeAnim());
}

void Boss3Control::Act() {
    if (Constants::boss3State == kNoWings) {
        // Moving the state on at once keeps the next frame from starting a second ExpandWing.
        Constants::boss3State = kRoaming;
        Run(ExpandWing());
    }
    // No step is taken below the centre line, so sinking can overshoot it by at most one step of
    // 0.028.
    if (secondMove && Object().Position().y >= 0.0f) Object().Move(posMoveSecond);
    // Taking the flag down here and raising it at the end of WaitMove keeps one roaming leg
    // running at a time.
    if (std::exchange(isMove, false)) Run(WaitMove());

    if (Constants::boss3State == kRoaming) {
        // Both lasers share one clock and period, so they pulse together: 2.4 seconds on in every
        // 8.
        laser1.Pulse(kLaserHalfPeriod, Fighting());
        laser2.Pulse(kLaserHalfPeriod, Fighting());
    }
}

Hostile::Guard Boss3Control::CurrentGuard() const {
    // This covers the build-up before the fight and the whole of ExpandWing, which clears the fire
    // flag.
    if (!Fighting()) return Guard::Absent;
    return Constants::boss3State > kOneWing ? Guard::Open : Guard::Armoured;
}

void Boss3Control::ShowEntryForm(bool shown) {
    for (const auto& piece : {mainSprite, wing1, wing2}) piece->SetActive(shown);
    spineBoss->SetActive(!shown);
}

Task Boss3Control::ChangeAnim() {
    // An empty name skips the animation but not the two-second wait.
    if (!buildAnim.empty()) spineBoss->Get<Rig>().Play(buildAnim);
    Audio::Play("boss_transform");
    co_await Seconds(kBuildSeconds);

    spineBoss->Get<Rig>().Loop(Shot1);
    OpenFight();
    wingSmall1->SetActive(true);
    wingSmall2->SetActive(true);
    UbhShowcaseCtrl::instance->ShotUbh(kSlot);
}

Task Boss3Control::ExpandWing() {
    Constants::isFire = false;
    secondMove = true;
    tween::MoveTo(Object(), {0.0f, Object().Position().y + kRiseHeight}, {.time = kRiseSeconds});
    spineBoss->Get<Rig>().Play(Shot3);
    Audio::Play("boss_transform");
    co_await Seconds(kRiseSeconds);

    SetCraftFire(false);
    // At 60 frames a second, 3 seconds of sinking cover 180 steps of 0.028, or 5.04, about the
    // height of the rise.
    co_await Seconds(kSinkSeconds);

    secondMove = false;
    isMove = true;
    Constants::isFire = true;
    SetCraftFire(true);
}

Task Boss3Control::WaitMove() {
    co_await Wander(Object(), kRoamingBounds);
    isMove = true;
}

}  // namespace morvane
