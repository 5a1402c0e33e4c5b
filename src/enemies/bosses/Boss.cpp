/*
 * Carries a boss through one fight. OnEnable resets stats, position and flags; OnUpdate lowers it
 * to its resting height, calls Arrive once and runs Act each unpaused frame, until Beaten leads to
 * Die. Damage comes in through Wound, and OnUpdate notices a death on its next unpaused run. The
 * fire and map flags in Constants are shared with the rest of the battle, so OpenFight and Die
 * both set them again.
 */
#include "enemies/bosses/Boss.h"

#include <algorithm>

#include "battle/GamePlayEventListener.h"
#include "core/Constants.h"
#include "core/Truncated.h"
#include "craft/MyPlaneController.h"
#include "enemies/EnemyStats.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "enemies/damage/Census.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/SoundController.h"

namespace morvane {
namespace {

constexpr Vec2 posMove{0.0f, -0.014f};
constexpr float kPatrolStep = 0.02f;
constexpr float kFullHealth = 100.0f;

}  // namespace

void Boss::UpdateHP() {
    heathBar->Get<ProgressBar>().SetPercent(indexHealth);
}

void Boss::OnCreate() {
    home_ = Object().Position();
}

void Boss::OnEnable() {
    Census::Enter();
    ++Constants::countBoss;

    const EnemyStats stats = EnemyStats::OfRow(sheet_.statsRow);
    heath = stats.health;
    score = stats.score;
    atk = stats.attack;
    def = stats.defend;
    gold = sheet_.coins.Draw();
    indexHealth = kFullHealth;
    firstMove = fightOpen_ = false;
    Recover();

    Object().SetPosition(home_);
    heathBar->SetActive(true);
    heathBar->Get<ProgressBar>().JumpTo(indexHealth);
    // The position is already home, since the fourth boss derives its way points from it in
    // Prepare. The percentage per point waits until after, since Prepare may change the health:
    // 400 points make each one worth 0.25 percent.
    Prepare();
    dmg = kFullHealth / static_cast<float>(std::max(heath, 1));

    warningBanner->SetActive(true);
    Constants::isMoveMap = false;
    if (MyPlaneController::instance) MyPlaneController::instance->fireRocket = false;
    SilenceCraft();
}

void Boss::OnUpdate() {
    if (Constants::isGamePaused) return;
    if (!firstMove) {
        Object().Move(posMove);
        firstMove = Object().Position().y <= sheet_.restY;
        if (firstMove) Arrive();
    }
    Act();
    if (Beaten()) Die();
}

void Boss::OnDisable() {
    if (Scenes::Unloading()) return;
    Census::Leave();
    tween::Stop(Object());
    heathBar->SetActive(false);
}

void Boss::Die() {
    const Vec2 at = Object().Position();
    ShakeCamera();
    ++Constants::totalHit;
    DropCoins(gold, at);
    Explode(Blast::Boss, at);
    --Constants::countBoss;
    Census::CountBossBeaten();
    for (int slot = sheet_.firstSlot; slot <= sheet_.lastSlot; ++slot) {
        UbhShowcaseCtrl::instance->StopUbhShot(slot);
    }

    // It may die in its entry or in a phase change, whose end would have given these back.
    Constants::isFire = true;
    Constants::isMoveMap = true;
    SetCraftFire(true);
    Object().SetActive(false);
}

void Boss::SilenceCraft() {
    SetCraftFire(false);
    const auto& crews = GamePlayEventListener::instance->supportPlane;
    // A plane number of 0 would wrap to a huge index, so the one size check below covers both
    // ends.
    const auto craft = static_cast<std::size_t>(Constants::currentPlane - 1);
    if (craft < crews.size() && crews[craft]) crews[craft]->SetActive(false);
}

void Boss::OpenFight() {
    fightOpen_ = true;
    Constants::isFire = true;
    Constants::isMoveMap = true;
    SetCraftFire(true);
    if (const auto sound = SoundController::instance) {
        sound->StopAllSound();
        sound->PlaySound(SoundController::kBossMusic);
    }
}

bool Boss::Fighting() const {
    return fightOpen_ && Constants::isFire;
}

void Boss::Patrol(float& step, float reach) {
    const float x = Object().Position().x;
    // Sets the direction instead of flipping it, so a boss still beyond the reach on the next
    // frame keeps heading inward.
    if (x > reach) step = -kPatrolStep;
    if (x < -reach) step = kPatrolStep;
    Object().Move({step, 0.0f});
}

void Boss::SetCraftFire(bool fire) {
    if (MyPlaneController::instance) MyPlaneController::instance->isFire = fire;
}

// Points lose a whole number and the percentage the exact share: at 0.25 percent a point, a hit of
// 2.5 takes 2 points but 0.625 percent.
void Boss::Wound(float points) {
    heath -= Truncated(points);
    indexHealth -= points * dmg;
    UpdateHP();
}

}  // namespace morvane
