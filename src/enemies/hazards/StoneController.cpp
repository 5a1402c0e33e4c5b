/*
 * Runs a meteor from spawn to death. SetInfo takes its size and stats from the enemy table, and
 * OnUpdate moves it and looks for its end. Wound only lowers the health, so death waits for an
 * update instead of happening inside a contact. Both ways out switch the object off, which lets
 * OnDisable balance the Census entry made in OnEnable.
 */
#include "enemies/hazards/StoneController.h"

#include <array>

#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "core/Truncated.h"
#include "enemies/EnemyCode.h"
#include "enemies/EnemyStats.h"
#include "enemies/Falling.h"
#include "enemies/damage/Census.h"
#include "enemies/damage/HealthBar.h"
#include "enemies/damage/Spoils.h"
#include "platform/render/SpriteRenderer.h"

namespace morvane {
namespace {

constexpr std::array kScales{0.3f, 0.45f, 0.6f};
constexpr int kLargest = 3;
constexpr CoinRange kCoins{3, 8};

}  // namespace

void StoneController::SetInfo(int index, float difficul) {
    // A code outside kMeteorCodes leaves the earlier size, stats and sprite in place; the health
    // is refilled either way.
    if (const int code = index + 1; kMeteorCodes.Holds(code)) {
        const std::size_t size = kMeteorCodes.IndexOf(code);
        const EnemyStats stats = EnemyStats::OfRow(EnemyStats::kFirstMeteorRow + static_cast<int>(size));
        health = Scaled(stats.health, difficul);
        score = ScoreWithVipBonus(stats.score, difficul);
        typeStone = static_cast<int>(size) + 1;
        sizeStone = kScales[size];
        Object().FindInChildren<SpriteRenderer>()->sprite = listSprite.at(size);
    }
    currentHP = health;
    Object().SetScale(sizeStone);
    // Equal values don't switch the bar on, but they do reset its fill to full.
    hpBar->Show(currentHP, health);
}

void StoneController::OnEnable() {
    Census::Enter();
    hpBar->Hide();
    randCoin = kCoins.Draw();
}

void StoneController::OnUpdate() {
    if (Constants::isGamePaused) return;
    WatchAreaSkill();
    // Returns before the death check, so a meteor that leaves the screen pays no coins or score.
    if (FallsBelow(Object(), speed, kBelowScreen)) return Object().SetActive(false);
    // Goes through Die like any other kill, so these meteors pay too.
    if (GameManager::isDestroyAll) currentHP = 0;
    if (currentHP <= 0) Die();
}

void StoneController::OnDisable() {
    Census::Leave();
}

void StoneController::Wound(float points) {
    currentHP -= Truncated(points);
    hpBar->Show(currentHP, health);
}

void StoneController::Die() {
    const Vec2 at = Object().Position();
    if (typeStone == kLargest) ShakeCamera();
    Explode(Blast::Small, at);
    DropCoins(randCoin, at);
    ScoreKill(score, at);
    Object().SetActive(false);
}

}  // namespace morvane
