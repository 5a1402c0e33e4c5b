/*
 * Runs the second boss's fight in two phases. Arrive starts the pattern and sends the wings out,
 * and HideSprite swaps the sprite pieces for the rig when they get there. From then on Act picks
 * the rig's shot animation, while the patrol and the laser follow Fighting, which the phase change
 * interrupts.
 */
#include "enemies/bosses/Boss2Control.h"

#include <utility>

#include "core/Constants.h"
#include "enemies/EnemyStats.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/render/SpriteRenderer.h"

namespace morvane {
namespace {

constexpr int kSlot = 1;
constexpr BossSheet kSheet{HostileKind::Boss2, EnemyStats::kFirstBossRow + 1, {40, 80}, 2.2f, kSlot, 3};

constexpr float kFirstStep = -0.01f;
constexpr float kPatrolReach = 2.5f;
constexpr float kWingsOutSeconds = 2.0f;

constexpr float kChangePercent = 30.0f;
constexpr float kChangeSeconds = 0.5f;
constexpr int kChangeCoins = 20;
constexpr int kEnragedPoints = 30;

}  // namespace

Boss2Control::Boss2Control() : Boss(kSheet) {}

void Boss2Control::ActiveAnimShot() {
    spineBoss->Get<Rig>().Loop(heath <= kEnragedPoints ? shot2Anim : shot1Anim);
}

void Boss2Control::OnCreate() {
    // The base call records the home position that every switch-on returns to.
    Boss::OnCreate();
    instance = this;
}

void Boss2Control::Prepare() {
    movement = kFirstStep;
    counter2 = 0;
    isChange = false;
    laser.SwitchOff();
    ShowPieces(true);
}

void Boss2Control::Arrive() {
    OpenFight();
    UbhShowcaseCtrl::instance->ShotUbh(kSlot);
    Audio::Play("boss_transform");
    tween::MoveLocalTo(*wing1, tongggle1->LocalPosition(),
                       {.time = kWingsOutSeconds, .ease = Ease::InOutElastic});
    tween::MoveLocalTo(*wing2, tongggle2->LocalPosition(),
                       {.time = kWingsOutSeconds, .ease = Ease::InOutElastic});
    Run(HideSprite());
}

void Boss2Control::Act() {
    // The patrol waits until both wings have finished flying out.
    if (Fighting() && !tween::Running(*wing1) && !tween::Running(*wing2)) Patrol(movement, kPatrolReach);

    // The counter latches on the first frame at 30 percent or less, so the coins, blasts and
    // change animation come once a fight.
    if (indexHealth <= kChangePercent && std::exchange(counter2, 1) == 0) {
        DropCoins(kChangeCoins, Object().Position());
        Explode(Blast::Large, wing1->Position());
        Explode(Blast::Large, wing2->Position());
        Run(WaitChangeAnim());
    }
    // Without the isChange test, the shot loop would replace the change animation while it plays.
    if (spineBoss->Active() && !isChange) ActiveAnimShot();
    // With the default duration of 3 seconds, the beam is on for 1.8 seconds in every 6.
    laser.Pulse(duration, Fighting());
}

// Only their drawing goes: the wings' colliders and patterns carry on.
void Boss2Control::ShowPieces(bool shown) {
    for (const auto& piece : {body, gun1, gun2, wing1, wing2}) piece->Get<SpriteRenderer>().SetEnabled(shown);
    spineBoss->SetActive(!shown);
}

Task Boss2Control::HideSprite() {
    co_await Seconds(kWingsOutSeconds);
    ShowPieces(false);
}

Task Boss2Control::WaitChangeAnim() {
    isChange = true;
    spineBoss->Get<Rig>().Play(changeAnim);
    Audio::Play("boss_transform");
    // Clearing the flag makes Fighting false, which holds the patrol and darkens the laser for the
    // half second.
    Constants::isFire = false;
    co_await Seconds(kChangeSeconds);
    Constants::isFire = true;
    isChange = false;
}

}  // namespace morvane
