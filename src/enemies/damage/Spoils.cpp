/*
 * Spawns what hits and kills leave behind, taking each explosion, coin, item and score text from a
 * GameManager pool and placing it with SetInfo. It also draws random amounts and applies the VIP
 * multipliers, which count as 1 while there is no VipController. It keeps no state of its own.
 */
#include "enemies/damage/Spoils.h"

#include <array>

#include "battle/effects/CoinEffControl.h"
#include "battle/effects/ExplosionControl.h"
#include "battle/effects/ShowScoreText.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "core/Truncated.h"
#include "craft/MyPlaneController.h"
#include "craft/SkillRankController.h"
#include "enemies/CamiAni.h"
#include "enemies/Itemcontroller.h"
#include "platform/base/Random.h"
#include "rewards/VipController.h"

namespace morvane {
namespace {

// In the order of Blast.
constexpr std::array kBlastPools{&GameManager::explosionE01Pool, &GameManager::explosionFix1Pool,
                                 &GameManager::explosionFix2Pool, &GameManager::explosionBossPool};

constexpr int kNoItem = -1;
// One slot in eight is empty, so a roll that passes its chance can still drop nothing.
constexpr std::array kRareDropKinds{0, 1, 2, kNoItem, 3, 4, 5, 6};

constexpr Vec2 kScoreTextOffset{0.0f, 0.5f};

}  // namespace

int CoinRange::Draw() const {
    return Random::Range(from, to);
}

int CoinRange::DrawWithVipBonus() const {
    return Draw() * (VipController::instance ? VipController::instance->x2Gold : 1);
}

void Explode(Blast blast, Vec2 at) {
    const Ref<GameManager> hub = GameManager::Instance();
    // The blast's number picks a pointer to a pool member, so a new Blast without an entry of its
    // own would index past the array.
    if (hub) (hub.Get()->*kBlastPools[static_cast<std::size_t>(blast)]).New()->SetInfo(at);
}

void ShakeCamera() {
    if (CamiAni::instance) CamiAni::instance->StartShake();
}

// A count of zero or less drops nothing.
void DropCoins(int count, Vec2 at) {
    for (int coin = 0; coin < count; ++coin) GameManager::Instance()->goldPool.New()->SetInfo(at);
}

void DropItem(int kind, Vec2 at) {
    GameManager::Instance()->itemPool.New()->SetInfo(kind, at);
}

void RollRareDrop(DropChance chance, Vec2 at) {
    // The draw excludes outOf: with 3 hits out of 100, the draws 0, 1 and 2 pass and 3 to 99 fail.
    if (Random::Range(0, chance.outOf) >= chance.hits) return;
    const int kind = kRareDropKinds[Random::Index(kRareDropKinds.size())];
    if (kind != kNoItem) DropItem(kind, at);
}

void ShowText(int score, Vec2 at) {
    GameManager::Instance()->scoreAddedPool.New()->SetInfo(score, at + kScoreTextOffset);
}

void ScoreKill(int score, Vec2 at) {
    Constants::AddScore(score);
    Constants::IncreaseHit();
    // A kill worth nothing still counts as a hit; only its text is left out.
    if (score > 0) ShowText(score, at);
}

int ScoreWithVipBonus(int score, float difficulty) {
    const int bonus = VipController::instance ? VipController::instance->x2Score : 1;
    // Cuts to an int once, at the end: 15 points at difficulty 1.5 with a bonus of 2 give 45,
    // where cutting before the bonus would give 44.
    return Truncated(static_cast<float>(score) * difficulty * static_cast<float>(bonus));
}

void StealHealth() {
    const Ref<SkillRankController> skill = SkillRankController::instance;
    if (skill && skill->hpSteal != 0.0f && MyPlaneController::instance) {
        MyPlaneController::instance->Heal(skill->hpSteal);
    }
}

}  // namespace morvane
