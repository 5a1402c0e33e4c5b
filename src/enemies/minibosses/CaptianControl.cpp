/*
 * Runs the captain mini-boss from its entry to its death or departure. SetInfo places it, switches
 * it on and starts its flight, while OnEnable starts the timers for firing and leaving. OnUpdate
 * handles the fall, the area skill and death; Wound only lowers the energy that it tests. Outside
 * the tutorial, OnEnable raises Constants::countMiniBoss, and Leave or a kill lowers it. On the
 * tutorial level a kill moves the tutorial on instead.
 */
#include "enemies/minibosses/CaptianControl.h"

#include <array>
#include <utility>

#include "battle/BattleMode.h"
#include "battle/GamePlayEventListener.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "core/Truncated.h"
#include "enemies/EnemyStats.h"
#include "enemies/Falling.h"
#include "enemies/damage/HealthBar.h"
#include "enemies/damage/Spoils.h"
#include "enemies/waves/WaveControl.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "tutorial/TutorialManager.h"

namespace morvane {
namespace {

// By type, from 1.
constexpr std::array<PatternGun::Slots, 5> kSlots{
    {{10, 11, 12, 13}, {12, 13, 14, 15}, {14, 15, 16, 17}, {15, 16, 17, 18}, {16, 17, 18, 19}}};

constexpr int kLastGentleLevel = 16;
constexpr int kLateHealthFactor = 10;
constexpr CoinRange kCoins{6, 20};
constexpr CoinRange kTutorialCoins{15, 50};

constexpr float waitFire = 4.0f;
constexpr float kSecondsToHide = 4.0f;
constexpr float kExitMarginSeconds = 1.0f;
constexpr float kTargetSeconds = 1.0f;

constexpr float kFloor = -5.5f;
constexpr float kTutorialStop = 2.0f;
constexpr int kTutorialCrewStep = 6;

}  // namespace

void CaptianControl::SetInfo(Vec2 position, std::string path, std::string pathEnd) {
    flight.pathName = std::move(path);
    pathNameEnd = std::move(pathEnd);
    FlyIn(position);
}

void CaptianControl::SetInfo(Vec2 position, PathFlight path) {
    Log::Debug("TranForm:({}, {})", position.x, position.y);
    flight = std::move(path);
    FlyIn(position);
    // A falling captain needs no timer, since OnUpdate takes it away at the floor.
    if (typeMove != MOVE_DOWN) Run(HideEnemy());
}

void CaptianControl::OnEnable() {
    MiniBoss::OnEnable();
    if (!IsTutorialLevel()) {
        ++Constants::countMiniBoss;
        // The draw gives 0 or 1, so only some captains get a timed exit, and those only while
        // there is a WaveControl.
        const bool leaves = Random::Range(0, 2) == 1;
        randomGold = kCoins.DrawWithVipBonus();
        if (leaves && WaveControl::instance) Run(MoveEnd());
    }
    Run(StartFire());
}

void CaptianControl::OnStart() {
    const EnemyStats stats = EnemyStats::OfRow(id);
    att = stats.attack;
    def = stats.defend;
    score = stats.score;
    energy = Scaled(stats.health, GamePlayEventListener::instance->indexHard);
    // Applies from level 17 on, on top of the difficulty: a health of 500 at difficulty 1.5
    // becomes 750, then 7500.
    if (Constants::currentLevel > kLastGentleLevel) energy *= kLateHealthFactor;
    // Taken after both factors, so that the health bar and ExplodeAtHalf measure against the real
    // full value.
    totalEnergy = energy;

    if (IsTutorialLevel()) {
        randomGold = kTutorialCoins.Draw();
        typeMove = MOVE_DOWN;
    }
}

void CaptianControl::OnUpdate() {
    if (Constants::isGamePaused) return;
    WatchAreaSkill();
    if (GameManager::isDestroyAll) energy = 0;

    // FallsBelow also does the moving, so it must stay behind the typeMove test or captains on a
    // path would fall too. On the tutorial level the captain halts at kTutorialStop, and MOVE_NONE
    // keeps it there.
    if (typeMove == MOVE_DOWN && FallsBelow(Object(), speed, IsTutorialLevel() ? kTutorialStop : kFloor)) {
        if (!IsTutorialLevel()) return Leave();
        typeMove = MOVE_NONE;
    }

    gun.FollowMuzzle();
    // The exchange returns the old flag, so the gun is stopped in the first frame after a win or a
    // loss and not again in later ones.
    if ((Constants::won || Constants::lose) && !std::exchange(isStop, true)) gun.Stop();

    ExplodeAtHalf(energy, totalEnergy);
    if (energy > 0) return;
    if (IsTutorialLevel()) {
        AdvanceTutorial();
    } else {
        // A kill doesn't pass through Leave, so the count is lowered here.
        --Constants::countMiniBoss;
    }
    Die(randomGold, !IsTutorialLevel());
}

void CaptianControl::Wound(float points) {
    energy -= Truncated(points);
    hpBar->Show(energy, totalEnergy);
}

void CaptianControl::FlyIn(Vec2 position) {
    Object().SetPosition(position);
    Object().SetActive(true);
    flight.Fly(Object());
    if (target) Run(ShowTarget());
}

void CaptianControl::Leave() {
    --Constants::countMiniBoss;
    Object().SetActive(false);
}

void CaptianControl::AdvanceTutorial() {
    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    if (!tutorial) return;
    tutorial->isNext = false;
    // Compared before the step advances, so the support is switched off as step 6 ends, not as it
    // begins.
    if (tutorial->step == kTutorialCrewStep) tutorial->support->SetActive(false);
    ++tutorial->step;
}

Task CaptianControl::StartFire() {
    co_await Seconds(waitFire);
    // Types count from 1: type 3 takes the third row, slots 14 to 17. A type outside 1 to 5 makes
    // at() throw; 0 does so too, because -1 turns into a huge index.
    gun.Open(kSlots.at(static_cast<std::size_t>(type - 1)));
}

Task CaptianControl::MoveEnd() {
    co_await Seconds(timeLife);
    gun.Stop();
    flight.pathName = pathNameEnd;
    flight.Fly(Object());
    // The same timeLife also covers the way out: at 10 seconds, the captain fights for 10, then
    // has 11 to fly off before it is removed.
    co_await Seconds(timeLife + kExitMarginSeconds);
    Leave();
}

Task CaptianControl::HideEnemy() {
    // With a timeRun of 6 and a timeDelay of 1, the gun stops after 6 seconds and the captain
    // vanishes 5 seconds later.
    co_await Seconds(flight.timeRun);
    gun.Stop();
    co_await Seconds(flight.timeDelay + kSecondsToHide);
    Object().SetActive(false);
}

Task CaptianControl::ShowTarget() {
    co_await Seconds(flight.timeRun);
    target->SetActive(true);
    co_await Seconds(kTargetSeconds);
    target->SetActive(false);
}

}  // namespace morvane
