/*
 * Runs the crew, missile and shield buttons. A click must pass the end-of-battle check and
 * BattleItem::Spend before it starts the effect and its cooldown mask; crew and missiles also get
 * an end timer. RunCooldowns ends an effect when its mask clears, and the timer does so at the
 * effect's own time. The tutorial spends nothing and sets no timer, so there the crew and the
 * missiles stop with the mask.
 */
#include "battle/GamePlayEventListener.h"

#include <algorithm>

#include "battle/BattleEnd.h"
#include "battle/BattleItem.h"
#include "battle/BattleMode.h"
#include "battle/pools/GameManager.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "craft/MyPlaneController.h"
#include "platform/widgets/Image.h"
#include "tutorial/TutorialManager.h"
#include "ui/effects/SkeletonTextEff.h"

namespace morvane {
namespace {

constexpr float waitRestoreBullet = 10.0f;
constexpr int kLongestStayLevel = 5;
constexpr int kBeamCrewCraft = 6;

constexpr int kTutorialMissiles = 6;
constexpr int kTutorialMissileDamage = 200;
constexpr float kTutorialMissileSpeed = 5.0f;
constexpr int kTutorialShield = 10000;

const auto& CrewRow(int level) {
    return LoadJsonUpgradeItem::instance->upgradeSupport.AtLevel(level);
}

const auto& ShieldRow() {
    return LoadJsonUpgradeItem::instance->upgradeShield.AtLevel(Constants::levelShield);
}

void Announce(ObjectPooling<SkeletonTextEff>& banners) {
    banners.New()->SetInfo(AnnouncementPosition());
}

}  // namespace

void GamePlayEventListener::SetValueMissile() {
    const auto& row = LoadJsonUpgradeItem::instance->upgradeMissile.AtLevel(Constants::levelMissile);
    Constants::dmgRocket = row.attack;
    Constants::speedRocket = static_cast<float>(row.speed);
}

void GamePlayEventListener::SetValueSupport() {
    const auto& row = CrewRow(Constants::levelSupport);
    Constants::dmgSupport = row.attack;
    Constants::speedSupport = row.speed;
}

// The missile and crew values are loaded once, in OnCreate, but this runs for each shield that is
// paid for, so each starts at full strength with a full bar.
void GamePlayEventListener::SetValueShield() {
    Constants::shield = ShieldRow().defend;
    Craft().totalShield = static_cast<float>(Constants::shield);
    Craft().shieldBarImage->fill = 1.0f;
}

void GamePlayEventListener::RunCooldowns() {
    if (rocketTime.Tick()) RestoreBullet();
    if (shieldTime.Tick()) Craft().DropShield();
    if (supportTime.Tick()) Crew().SetActive(false);
}

void GamePlayEventListener::SupportClick() {
    if (!BattleEnd::MayUseItems()) return;
    if (IsTutorialLevel()) {
        if (supportTime.Running()) return;
        Time::SetScale(1.0f);
        CallCrew();
        Constants::isTutorialPause = false;
        return;
    }
    if (!BattleItem(BattleItem::kCrew).Spend(Crew().Active() || supportTime.Running())) return;
    CallCrew();
    // The stay is capped at the row of level 5: at level 7 it is read from row 5, while CallCrew
    // takes the mask's time from row 7. Whichever runs out first sends the crew away.
    const int waitDisableSupport =
        CrewRow(std::min<int>(Constants::levelSupport, kLongestStayLevel)).duration;
    crewEnd_.Stop();
    crewEnd_ = After(static_cast<float>(waitDisableSupport), &GamePlayEventListener::DisableSupport);
}

SceneObject& GamePlayEventListener::Crew() const {
    // Craft are numbered from 1, so craft 6 uses index 5. A number of 0 would wrap to a huge
    // index, for which `at` throws, as it does for a craft past the end of the list.
    return *supportPlane.at(static_cast<std::size_t>(Constants::currentPlane - 1));
}

void GamePlayEventListener::CallCrew() {
    supportTime.Start(*mask1, static_cast<float>(CrewRow(Constants::levelSupport).duration));
    Announce(GameManager::Instance()->txtSupportPool);
    Crew().SetActive(true);
}

void GamePlayEventListener::DisableSupport() {
    Crew().SetActive(false);
    if (Constants::currentPlane != kBeamCrewCraft) return;
    for (const Ref<SceneObject>& beam : laserSupport6) beam->SetActive(false);
}

void GamePlayEventListener::RocketClick() {
    if (!BattleEnd::MayUseItems()) return;
    if (IsTutorialLevel()) {
        if (!rocketTime.Running()) LaunchTutorialMissiles();
        return;
    }
    if (!BattleItem(BattleItem::kMissile).Spend(Craft().fireRocket || rocketTime.Running())) return;
    LaunchMissiles();
    // The mask clears below 2 percent, about 9.8 seconds into the 10, and the button works again
    // while the old timer still has up to 0.2 seconds to go. Left running, that timer would cut
    // short a barrage begun in the gap.
    barrageEnd_.Stop();
    barrageEnd_ = After(waitRestoreBullet, &GamePlayEventListener::RestoreBullet);
}

void GamePlayEventListener::LaunchMissiles() {
    rocketTime.Start(*mask3, waitRestoreBullet);
    Craft().fireRocket = true;
}

void GamePlayEventListener::RestoreBullet() {
    Craft().fireRocket = false;
}

void GamePlayEventListener::LaunchTutorialMissiles() {
    Time::SetScale(1.0f);
    Craft().numberMissile = kTutorialMissiles;
    Constants::dmgRocket = kTutorialMissileDamage;
    Constants::speedRocket = kTutorialMissileSpeed;
    LaunchMissiles();

    const Ref<TutorialManager> tutorial = TutorialManager::instance;
    // A click at another step still fires, but only the step whose overlay is showing has its
    // overlay, hand and pause flag cleared.
    if (!tutorial || !tutorial->bgBlack.at(TutorialManager::kMissiles)->Active()) return;
    tutorial->bgBlack.at(TutorialManager::kMissiles)->SetActive(false);
    tutorial->hand.at(TutorialManager::kMissileHand)->SetActive(false);
    Constants::isTutorialPause = false;
}

void GamePlayEventListener::ShieldClick() {
    if (!BattleEnd::MayUseItems()) return;
    if (IsTutorialLevel()) {
        if (shieldTime.Running()) return;
        // The tutorial's shield has a fixed strength, but its time still comes from the row of the
        // player's level.
        Constants::shield = kTutorialShield;
    } else {
        // A shield that drops early leaves its mask running, and the mask holds back the next use
        // until it clears.
        if (!BattleItem(BattleItem::kShield).Spend(Craft().shield->Active() || shieldTime.Running())) return;
        SetValueShield();
    }
    shieldTime.Start(*mask2, static_cast<float>(ShieldRow().duration));
    Announce(GameManager::Instance()->txtShieldPool);
    Craft().shield->SetActive(true);
}

}  // namespace morvane
