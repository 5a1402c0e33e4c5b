/*
 * Brings the fourth boss's left wing, right wing and body into play in turn. Each destroyed wing
 * raises Constants::boss4State, and Act answers with ShiftTo, which moves the boss and swaps the
 * firing slot. Boss supplies the entry and the payout, while the tutorial level changes the
 * health, the coins and who controls the craft's fire.
 */
#include "enemies/bosses/Boss4Control.h"

#include <utility>

#include "battle/BattleMode.h"
#include "core/Constants.h"
#include "enemies/EnemyStats.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "tutorial/AISupportController.h"
#include "tutorial/TutorialManager.h"

namespace morvane {
namespace {

constexpr int kBodySlot = 7;
constexpr int kLeftWingSlot = 8;
constexpr int kRightWingSlot = 9;
constexpr BossSheet kSheet{HostileKind::Boss, EnemyStats::kFirstBossRow + 3, {100, 150}, 2.0f, kBodySlot,
                           kRightWingSlot};

constexpr int kToughness = 10;  // Times the table's health and defence.
constexpr int kTutorialCoins = 50;
constexpr int kNearDeathPoints = 50;

// The way points, with y measured from where it starts.
constexpr Vec2 kTurningPoint{0.0f, 2.0f};
constexpr Vec2 kRightWingStation{-5.2f, -6.3f};
constexpr Vec2 kBodyStation{0.0f, -6.0f};

constexpr float kBuildSeconds = 3.0f;
constexpr float kLegSeconds = 2.0f;

}  // namespace

Boss4Control::Boss4Control() : Boss(kSheet) {}

void Boss4Control::OnCreate() {
    Boss::OnCreate();
    instance = this;
}

void Boss4Control::Prepare() {
    Constants::boss4State = kLeftWing;
    // The tutorial sets fixed health and leaves the defence as read from the table; other levels
    // multiply both by ten.
    if (IsTutorialLevel()) {
        heath = kTutorialHealth;
        gold = kTutorialCoins;
    } else {
        heath *= kToughness;
        def *= kToughness;
    }

    // From a start at y = 6, the turning point is (0, 8), the right wing's station (-5.2, -0.3)
    // and the body's (0, 0).
    const Vec2 startHeight{0.0f, Object().Position().y};
    pos2 = startHeight + kTurningPoint;
    pos3 = startHeight + kRightWingStation;
    pos4 = startHeight + kBodyStation;
    isMove = isMove2 = false;
    count = 0;

    // CurrentGuard is Open throughout, so it is the collider that keeps the body out of play until
    // both wings are gone.
    boxCollis->SetEnabled(false);
    // Boss::OnEnable has just shown the health bar, which here waits for the body's turn.
    for (const auto& part : {heathBar, leftWing, rightWing, main}) part->SetActive(false);
    entryForm->SetActive(true);
}

void Boss4Control::Arrive() {
    entryForm->SetActive(false);
    main->SetActive(true);
    Run(ChangeAnim());
    UbhShowcaseCtrl::instance->ShotUbh(kLeftWingSlot);
}

void Boss4Control::Act() {
    // One move ends before the next begins.
    const bool still = !move_.Running();
    // The latch is tested last, so it is set only when the move really starts. A wing destroyed
    // during a move leaves its state waiting until the boss is still.
    if (still && Constants::boss4State == kRightWing && !std::exchange(isMove, true)) {
        ShiftTo(pos3, kLeftWingSlot, kRightWingSlot);
        rightWing->SetActive(true);
    } else if (still && Constants::boss4State == kBody && !std::exchange(isMove2, true)) {
        ShiftTo(pos4, kRightWingSlot, kBodySlot);
        boxCollis->SetEnabled(true);
        heathBar->SetActive(true);
    }

    if (Fighting() && heath <= kNearDeathPoints && std::exchange(count, 2) == 0) {
        ShakeCamera();
        Explode(Blast::Large, Object().Position());
    }
}

bool Boss4Control::Beaten() const {
    // Either health count at zero is enough, but only while the fight is open.
    return Fighting() && (Boss::Beaten() || heath <= 0);
}

void Boss4Control::Die() {
    // The tutorial is told first, before Boss::Die switches the boss off.
    if (IsTutorialLevel() && TutorialManager::instance) TutorialManager::instance->isDone = true;
    Boss::Die();
}

// The tutorial's script decides when the craft fires.
void Boss4Control::SilenceCraft() {
    if (!IsTutorialLevel()) Boss::SilenceCraft();
}

void Boss4Control::ShiftTo(Vec2 position, int oldSlot, int newSlot) {
    // Act reads this handle to see whether the boss is still moving.
    move_ = Run(MoveBoss(position));
    UbhShowcaseCtrl::instance->StopUbhShot(oldSlot);
    UbhShowcaseCtrl::instance->ShotUbh(newSlot);
}

Task Boss4Control::ChangeAnim() {
    main->Get<Rig>().Play(buildAnim);
    Audio::Play("boss_transform");
    co_await Seconds(kBuildSeconds);

    if (IsTutorialLevel() && AISupportController::instance) AISupportController::instance->isAttack = true;
    // The wing is switched on after Prepare has scaled the defence, which the wing copies as it
    // wakes.
    leftWing->SetActive(true);
    OpenFight();
}

Task Boss4Control::MoveBoss(Vec2 position) {
    tween::MoveTo(Object(), pos2, {.time = kLegSeconds});
    // Each wait matches its tween, so the second leg starts from the turning point and a whole
    // move lasts 4 seconds.
    co_await Seconds(kLegSeconds);
    tween::MoveTo(Object(), position, {.time = kLegSeconds});
    co_await Seconds(kLegSeconds);
}

}  // namespace morvane
