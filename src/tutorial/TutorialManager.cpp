#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "battle/BattleEnd.h"
#include "battle/GamePlayEventListener.h"
#include "battle/MapControll.h"
#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "platform/widgets/Button.h"
#include "tutorial/AISupportController.h"
#include "tutorial/ReleasedWaves.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

// Each lesson begins with a wave of Level1.json, and its hint follows so many seconds later.
constexpr int kWingmanWave = 1;
constexpr int kMissileWave = 4;
constexpr int kBossWave = 9;
constexpr float kSteeringDelay = 3.5f;
constexpr float kWingmanDelay = 17.5f;
constexpr float kMissileDelay = 3.0f;
constexpr float kBossDelay = 5.0f;

constexpr int kWingmanWeaponLevel = 4;
constexpr int kBossWeaponLevel = 8;

constexpr float kReloadSeconds = 0.4f;
constexpr float kFarewellSeconds = 4.0f;
constexpr float kQuietSeconds = 1.0f;

void CeaseFire() {
    Craft().isFire = false;
    Craft().fireRocket = false;
}

}  // namespace

void TutorialManager::OnStart() {
    step = 1;
    isDone = false;
    Show(goldWave);
}

void TutorialManager::OnUpdate() {
    // Its HP bar never moves here, so it must not wear down either.
    Craft().energy = Craft().totalEnergy;
    if (finishing_) return;

    // The missile and crew buttons restart time, which answers the hint that offers them.
    if (paused_ && Time::Scale() > 0.0f) {
        ClosePause();
        isNext = false;
    }
    if (!isNext) StartDueLesson();
    if (std::exchange(isDone, false)) {
        finishing_ = true;
        StopTasks();
        Run(Finish());
    }
}

// Each is given once, however often `isNext` is cleared during its wave.
void TutorialManager::StartDueLesson() {
    static constexpr std::pair<int, Task (TutorialManager::*)()> kLessons[] = {
        {0, &TutorialManager::TeachSteering},
        {kWingmanWave, &TutorialManager::TeachWingman},
        {kMissileWave, &TutorialManager::TeachMissiles},
        {kBossWave, &TutorialManager::TeachBoss},
    };
    for (const auto& [wave, teach] : kLessons) {
        if (wave != ReleasedWaves() || wave <= lastTaught_) continue;
        lastTaught_ = wave;
        isNext = true;
        Run((this->*teach)());
    }
}

Task TutorialManager::TeachSteering() {
    co_await Seconds(kSteeringDelay);
    Show(hand[kDragHand]);
    Pause(kSteering);
}

Task TutorialManager::TeachWingman() {
    Show(effGood[kFlyingPraise]);
    co_await Seconds(kWingmanDelay);
    // One that was shot from now on would silence the guns in the middle of a fight.
    Hide(practiceTargets);
    Craft().level = kWingmanWeaponLevel;
    Show(aiSupport);
    Pause(kWingman);
}

Task TutorialManager::TeachMissiles() {
    Hide(support);
    Show(effGood[kMeteorPraise]);
    co_await Seconds(kMissileDelay);
    Hide(buttonSupport, buttonShield);
    Show(panelRight, hand[kMissileHand]);
    Pause(kMissiles);
}

Task TutorialManager::TeachBoss() {
    Show(effGood[kSwarmPraise]);
    Hide(support);
    // The boss gives the guns back as it opens its fight.
    CeaseFire();
    if (AISupportController::instance) AISupportController::instance->isAttack = false;
    co_await Seconds(kBossDelay);
    Craft().level = kBossWeaponLevel;
    Show(buttonSupport, buttonShield);
    Pause(kBoss);
}

Task TutorialManager::Finish() {
    ClosePause();
    Hide(groupPopup, groupHand, practiceTargets);
    // With the boss down, the spawner would declare the win over the farewell.
    Hide(MapControll::instance->waveManagerNew);

    const GamePlayEventListener& battle = *GamePlayEventListener::instance;
    Craft().isFire = true;
    Show(bgBlack[kFarewell]);
    Hide(battle.RightCanvas, battle.btnSkipTutorial, panelRight);
    co_await Seconds(kFarewellSeconds);
    CeaseFire();
    Hide(shield, support);
    co_await Seconds(kQuietSeconds);
    Hide(bgBlack[kFarewell]);
    BattleEnd::Win();
}

void TutorialManager::Pause(Hint hint) {
    Time::SetScale(0.0f);
    paused_ = Constants::isTutorialPause = true;
    Show(bgBlack[hint]);
}

void TutorialManager::ClosePause() {
    Time::SetScale(1.0f);
    paused_ = Constants::isTutorialPause = false;
    ShowFirst(bgBlack, 0);
    ShowFirst(hand, 0);
}

void TutorialManager::Answer() {
    ClosePause();
    ++step;
    if (ReleasedWaves() == kBossWave) return;
    Craft().isFire = true;
    isNext = false;
}

// The guns fall silent, and come back only for the targets that are left.
void TutorialManager::TargetShot() {
    isNext = false;
    ++step;
    Craft().isFire = false;
    After(kReloadSeconds, [this] {
        if (std::ranges::any_of(practiceTargets->Children(), &SceneObject::Active)) Craft().isFire = true;
    });
}

}  // namespace morvane
