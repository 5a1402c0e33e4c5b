/*
 * Runs a common enemy from set-up to its return to the pool. Enabling enters it in the census and
 * draws its coins and its chance to shoot; each frame then moves it, lets it fire and checks its
 * health. Contacts only change health, and the next update turns zero into a kill through Die.
 * Kills, falls, destroy-all and timed departures all end by switching the object off, so OnDisable
 * holds the clean-up they share.
 */
#include "enemies/EnemyControl.h"

#include <algorithm>
#include <array>

#include "battle/BattleMode.h"
#include "battle/ListTag.h"
#include "battle/effects/TestEffText.h"
#include "battle/pools/GameManager.h"
#include "battle/pools/ObjectPoolerManager.h"
#include "core/Constants.h"
#include "core/Truncated.h"
#include "enemies/EnemyBullet1.h"
#include "enemies/EnemyStats.h"
#include "enemies/Falling.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "enemies/damage/Census.h"
#include "enemies/damage/HealthBar.h"
#include "enemies/damage/Spoils.h"
#include "enemies/waves/WaveManager.h"
#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scenes.h"

namespace morvane {
namespace {

// The kind that bursts into bullets when it goes.
constexpr int kMineLayer = 10;
constexpr int kMineLayerSlot = 20;

constexpr int kOneShooterIn = 5;
constexpr int kShooter = 1;
constexpr Vec2 kFiringBox{2.0f, 3.8f};

constexpr float kSecondsToSilence = 2.0f;  // After the end of the flight.
constexpr float kSecondsToHide = 3.0f;     // After that.

constexpr CoinRange kCoins{0, 3};
constexpr DropChance kRareDrop{4, 160};
constexpr int kLastLevelWithWavePickUps = 5;
constexpr CodeRange kWavePickUps{1, 7};
constexpr std::array kStreaks{10, 20, 30, 40, 60};

// Speaks up only when the hit count equals a listed value: 30 is at index 2 and shows the third
// text, while 31 shows none. The text list needs an entry for each streak, as `at` throws
// otherwise.
void AnnounceStreak(Vec2 at) {
    const auto* streak = std::ranges::find(kStreaks, static_cast<int>(Constants::hit));
    if (streak == kStreaks.end()) return;
    GameManager& hub = *GameManager::Instance();
    hub.NotiPool.New()->SetInfo(hub.NotiTextList.at(static_cast<std::size_t>(streak - kStreaks.begin())), at);
}

}  // namespace

// Rows count from 0 and kinds from 1, so row 9 becomes kind 10, the mine layer. `listSprite` needs
// a picture for the row, or `at` throws.
void EnemyControl::SetInfo(int index, float difficul) {
    const EnemyStats stats = EnemyStats::OfRow(index);
    idEnemy = index + 1;
    Object().Get<SpriteRenderer>().sprite = listSprite.at(static_cast<std::size_t>(index));
    heath = currentHP = Scaled(stats.health, difficul);
    score = ScoreWithVipBonus(stats.score, difficul);
    atk = Scaled(stats.attack, difficul);
    def = Scaled(stats.defend, difficul);
    fireRate = stats.fireRate;
    hpBar->Show(currentHP, heath);
}

void EnemyControl::StartHide() {
    Run(HideEnemy());
}

void EnemyControl::OnEnable() {
    Census::Enter();
    moveObj.enemy = this;
    hpBar->Hide();
    rand = kCoins.DrawWithVipBonus();
    randomAttack = Random::Range(0, kOneShooterIn);
    Recover();
}

void EnemyControl::OnUpdate() {
    if (Constants::isGamePaused) return;
    WatchAreaSkill();

    // This way out skips Die, so it pays no coins, score or drops; OnDisable adds the blast.
    if (GameManager::isDestroyAll) {
        Constants::IncreaseHit();
        return Object().SetActive(false);
    }
    if (typeMove == MOVE_DOWN && FallsBelow(Object(), speed, kBelowScreen)) return Object().SetActive(false);

    if (randomAttack == kShooter && Time::Now() > nextFire) Shoot();
    // Checked after the shot, so an enemy can still fire in the frame in which it dies.
    if (currentHP <= 0) Die();
}

void EnemyControl::OnDisable() {
    if (Scenes::Unloading()) return;

    const Vec2 at = Object().Position();
    // A mine layer bursts however it left, even by falling off the screen. The slot is moved first
    // so that the pattern starts where the enemy was.
    if (const auto launcher = UbhShowcaseCtrl::instance; launcher && idEnemy == kMineLayer) {
        launcher->Place(kMineLayerSlot, at);
        launcher->ShotUbh(kMineLayerSlot);
    }
    Census::Leave();
    tween::Stop(Object());
    // Ordinary kills have already exploded in Die.
    if (GameManager::isDestroyAll) Explode(Blast::Small, at);
    if (const auto hub = GameManager::Instance()) hub->enemyPool.Store(*this);
}

void EnemyControl::OnContactBegin(Collider& other) {
    const std::string& tag = other.Object().Tag();
    // These kill outright, whatever health is left; Die follows in the next update.
    if (tag == ListTag::TAG_PLAYER || tag == ListTag::TAG_SHIELD || tag == ListTag::TAG_DAN6) {
        currentHP = 0;
    } else {
        Hostile::OnContactBegin(other);
    }
}

// Health may drop below zero here, which is why the update tests for zero or less.
void EnemyControl::Wound(float points) {
    currentHP -= Truncated(points);
    hpBar->Show(currentHP, heath);
}

void EnemyControl::Shoot() {
    const Vec2 at = Object().Position();
    // Returns before the timer is set, so an enemy that is due fires as soon as it enters the box.
    if (std::abs(at.x) >= kFiringBox.x || std::abs(at.y) >= kFiringBox.y) return;

    nextFire = Time::Now() + fireRate;
    SceneObject& bullet = ObjectPoolerManager::Instance->DanDichPooler->GetPooledObject();
    // EnemyBullet1 aims from its position as it is enabled, so the place comes first.
    bullet.SetPosition(at);
    bullet.SetActive(true);
    // Enemy bullets share this one value, so those already in flight take it too.
    EnemyBullet1::instance->damage = atk;
    Audio::Play("enemy_shot");
}

void EnemyControl::Die() {
    const Vec2 at = Object().Position();
    StealHealth();
    Explode(idEnemy == kMineLayer ? Blast::Large : Blast::Small, at);
    if (idEnemy == kMineLayer) ShakeCamera();

    DropCoins(rand, at);
    if (!IsTutorialLevel()) {
        RollRareDrop(kRareDrop, at);
        if (Constants::currentLevel <= kLastLevelWithWavePickUps && kWavePickUps.Holds(idItemDrop)) {
            // Drop numbers 1 to 7 become items 0 to 6; 0 means that no pick-up was assigned.
            DropItem(idItemDrop - kWavePickUps.first, at);
        }
    }
    // The object is pooled, and a leftover number would drop again in its next life.
    idItemDrop = 0;

    // The new-format spawner counts it as it leaves.
    if (!WaveManager::instance) Census::CountKill();
    ScoreKill(score, at);
    AnnounceStreak(at);
    // Must stay last: OnDisable gives the enemy back to the pool, so its fields have to be used
    // before.
    Object().SetActive(false);
}

// With a delay of 1 second and a run of 4, it falls silent after 7 seconds and leaves after 10.
Task EnemyControl::HideEnemy() {
    co_await Seconds(moveObj.timeDelay + moveObj.timeRun + kSecondsToSilence);
    randomAttack = 0;
    co_await Seconds(kSecondsToHide);
    Object().SetActive(false);
}

}  // namespace morvane
