/*
 * Takes a sub-boss from its entry through wandering to its death. SetInfo loads the stats and
 * activates the object; after that OnUpdate steers it, minds the gun and checks its health, while
 * tasks handle the timed parts such as the first shot, the wander cycles and the end of a path
 * flight. Flags link the two: a task sets one when it ends, and a later update acts on it. SetInfo
 * reads typeMove, so a spawner that wants a path must set it first.
 */
#include "enemies/minibosses/NPCMain1Controll.h"

#include <array>
#include <utility>

#include "battle/GamePlayEventListener.h"
#include "core/Constants.h"
#include "core/Truncated.h"
#include "enemies/EnemyStats.h"
#include "enemies/damage/HealthBar.h"
#include "enemies/damage/Spoils.h"
#include "enemies/minibosses/Wander.h"
#include "enemies/waves/WaveControl.h"
#include "enemies/waves/WaveManager.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider.h"

namespace morvane {
namespace {

// Both by kind.
constexpr std::array<PatternGun::Slots, 2> kSlots{{{17, 16, 15, 14}, {19, 18, 17, 16}}};
constexpr std::array<CoinRange, 2> kCoins{{{10, 20}, {15, 25}}};

constexpr Vec2 kLeap{0.0f, 12.0f};
constexpr float kLeapSeconds = 1.5f;
constexpr Vec2 posMoveFirst{0.0f, 0.1f};
constexpr float kRiseTop = 7.5f;
constexpr Vec2 posMoveSecond{0.0f, -0.03f};
constexpr float kSinkBottom = 2.6f;
constexpr WanderBounds kWanderBounds{{1.0f, 0.5f}, {2.4f, 3.0f}};

constexpr float waitToFire = 5.0f;
constexpr float kSecondsToHide = 3.0f;
constexpr float waitRestartShot = 2.0f;

}  // namespace

void NPCMain1Controll::SetInfo(SubBossType kind, Vec2 newPos) {
    firstMove = true;
    secondMove = false;
    Object().SetPosition(newPos);
    SetUp(kind);
}

void NPCMain1Controll::SetInfo(SubBossType kind, PathFlight path) {
    flight = std::move(path);
    SetUp(kind);
}

void NPCMain1Controll::OnEnable() {
    MiniBoss::OnEnable();
    heldByPause_ = false;
    // Coming from behind, it can neither hit nor be hit until it has taken its place.
    isMove = static_cast<bool>(WaveManager::instance);
    collider2D->SetEnabled(isMove);
    // The leap is measured from the current position, so SetInfo places the object before
    // activating it: from y -5.4 it aims at 6.6.
    if (WaveControl::instance) tween::MoveTo(Object(), Object().Position() + kLeap, {.time = kLeapSeconds});
    Run(StartFire());
}

void NPCMain1Controll::OnUpdate() {
    if (!Constants::isGamePaused) {
        WatchAreaSkill();
        gun.FollowMuzzle();
        if (!WaveManager::instance) {
            Overtake();
        } else if (typeMove == MOVE_DOWN) {
            Descend();
        }
    }
    // Outside the pause check above, because this is what notices a pause and stops the pattern.
    MindGun();

    if (ExplodeAtHalf(heath, totalHealth)) ShakeCamera();
    if (heath > 0) return;
    --Constants::countMiniBoss;
    Die(gold, true);
}

// Only lowers the health. Death waits for the next update, so several hits in between still pay
// once.
void NPCMain1Controll::Wound(float points) {
    heath -= Truncated(points);
    hpBar->Show(heath, totalHealth);
}

void NPCMain1Controll::SetUp(SubBossType kind) {
    ++Constants::countMiniBoss;
    const EnemyStats stats = EnemyStats::OfRow(EnemyStats::kFirstSubBossRow + kind);
    totalHealth = heath = Scaled(stats.health, GamePlayEventListener::instance->indexHard);
    score = stats.score;
    atk = stats.attack;
    def = stats.defend;
    gold = kCoins[kind].DrawWithVipBonus();
    isFire = false;

    // Activated only after the health is filled in, since an update that finds it at 0 counts as a
    // kill.
    Object().SetActive(true);
    if (typeMove == MOVE_DOWN) return;
    flight.Fly(Object());
    Run(HideEnemy());
}

// Rises to 7.5, then sinks to 2.6, which takes about 164 updates at 0.03 each. The sink starts in
// the same update that ends the rise; the first wander starts one update after the sink ends.
void NPCMain1Controll::Overtake() {
    WanderIfDue();
    if (firstMove) {
        Object().Move(posMoveFirst);
        if (Object().Position().y < kRiseTop) return;
        firstMove = false;
        secondMove = true;
    }
    if (secondMove) {
        Object().Move(posMoveSecond);
        if (Object().Position().y > kSinkBottom) return;
        secondMove = false;
        isMove = true;
        collider2D->SetEnabled(true);
    }
}

void NPCMain1Controll::Descend() {
    if (Object().Position().y >= kWanderBounds.farthest.y) {
        Object().Move({0.0f, -speed * Time::Delta()});
    } else {
        WanderIfDue();
    }
}

// Clearing the flag as it is read keeps a second cycle from starting over the first; WaitMove sets
// it again when its cycle ends.
void NPCMain1Controll::WanderIfDue() {
    if (std::exchange(isMove, false)) Run(WaitMove());
}

// A pause holds its fire until the battle goes on; the end of the battle silences it for good.
void NPCMain1Controll::MindGun() {
    const bool over = Constants::won || Constants::lose;
    if (isFire && (Constants::isGamePaused || over)) {
        gun.Stop();
        isFire = false;
        heldByPause_ = !over;
    } else if (heldByPause_ && !Constants::isGamePaused) {
        // Cleared even if the battle ended during the pause, so the pattern then stays silent.
        heldByPause_ = false;
        if (!over) {
            gun.Restart();
            isFire = true;
        }
    }
    // While the global flag stays up, isRestart spaces the restarts 2 seconds apart.
    if (Constants::isRestartFire && !isRestart) Run(RestartShot());
}

Task NPCMain1Controll::StartFire() {
    co_await Seconds(waitToFire);
    gun.Open(kSlots.at(static_cast<std::size_t>(type)));
    isFire = true;
}

Task NPCMain1Controll::WaitMove() {
    co_await Wander(Object(), kWanderBounds);
    isMove = true;
}

Task NPCMain1Controll::HideEnemy() {
    // Counted from activation: a delay of 0.5 and a flight of 7 seconds hide it after 10.5.
    co_await Seconds(flight.timeDelay + flight.timeRun + kSecondsToHide);
    Object().SetActive(false);
}

Task NPCMain1Controll::RestartShot() {
    gun.Restart();
    isRestart = true;
    co_await Seconds(waitRestartShot);
    isRestart = false;
}

}  // namespace morvane
