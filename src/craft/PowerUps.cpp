/*
 * Applies the pick-ups that the craft touches. Collect finds the effect by tag, plays the shared
 * sound and flash, and switches the item off; gold takes a path of its own. The effects write
 * straight into the craft's fields, and those that last mostly start a timer that undoes them. The
 * timers belong to this component and not to the craft, so they run on while the craft is switched
 * off after a death.
 */
#include "craft/PowerUps.h"

#include "battle/BattleMode.h"
#include "battle/GamePlayEventListener.h"
#include "battle/ListTag.h"
#include "battle/effects/ExplosionControl.h"
#include "battle/effects/ItemCollisEffect.h"
#include "battle/effects/TestEffText.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "core/Fleet.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "craft/MyPlaneController.h"
#include "craft/SkillRankController.h"
#include "craft/weapons/WeaponRates.h"
#include "enemies/CamiAni.h"
#include "enemies/waves/WaveManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "ui/effects/SkeletonTextEff.h"

namespace morvane {
namespace {

// Seconds.
constexpr float kLaserTime = 5.0f;
constexpr float kMissileTime = 10.0f;
constexpr float kWaveTime = 20.0f;
constexpr float kSpeedTime = 15.0f;
constexpr float kBombTime = 1.0f;

constexpr float kCoinVolume = 0.7f;
constexpr int kCrystalScore = 10;
constexpr float kHealthShare = 0.25f;

constexpr float kFireRateBoost = 1.5f;
constexpr float kBulletSpeedBoost = 1.3f;
constexpr int kTutorialSpeedLevel = 4;
// A craft with no level left to gain borrows these two of craft 9's beams instead.
constexpr std::size_t kSpeedBeams[] = {3, 4};

}  // namespace

void PowerUps::OnCreate() {
    const auto& shields = LoadJsonUpgradeItem::instance->upgradeShield;
    // Read once here, so a change of levelShield afterwards doesn't reach this component. A table
    // with no rows gives 0 seconds.
    shieldSeconds_ = static_cast<float>(shields.AtLevel(Constants::levelShield).duration);
}

void PowerUps::Collect(Collider& other) {
    static constexpr std::pair<std::string_view, void (PowerUps::*)()> kItems[] = {
        {ListTag::TAG_ITEM3, &PowerUps::TakeLaser},       {ListTag::TAG_ITEM5, &PowerUps::TakeMissiles},
        {ListTag::TAG_ITEM6, &PowerUps::TakeWaves},       {ListTag::TAG_ITEMCRYSTAL, &PowerUps::TakeCrystal},
        {ListTag::TAG_ITEMSHIELD, &PowerUps::TakeShield}, {ListTag::TAG_ITEMSPEED, &PowerUps::TakeSpeed},
        {ListTag::TAG_ITEMDESTROY, &PowerUps::TakeBomb},  {ListTag::TAG_ITEMENERGY, &PowerUps::TakeHealth},
    };
    if (other.Tag() == ListTag::TAG_ITEMGOLD) return TakeCoin(other);
    for (const auto& [tag, take] : kItems) {
        // The craft passes on every contact, so a tag outside the table has to fall through with
        // no effect.
        if (other.Tag() != tag) continue;
        craft->myaudio->PlayOneShot(craft->getItem);
        GameManager::Instance()->itemCollisonPool.New()->SetInfo(craft->Object().Position());
        (this->*take)();
        other.Object().SetActive(false);
    }
}

void PowerUps::TakeCoin(Collider& coin) {
    coin.Object().SetActive(false);
    craft->myaudio->PlayOneShot(craft->getCoin, kCoinVolume);
    // SubCoin reads the size from a coin already switched off, so CoinEffControl has to keep it
    // when disabled.
    craft->SubCoin(coin, Constants::isX2Coin ? 2 : 1);
}

void PowerUps::TakeLaser() {
    craft->dan = kLaserWeapon;
    After(kLaserTime, &PowerUps::EndWeapon);
}

void PowerUps::TakeWaves() {
    craft->dan = kWaveWeapon;
    // A laser picked up earlier may still have its beam on.
    craft->laser->SetActive(false);
    craft->AdjustFireRate();
    After(kWaveTime, &PowerUps::EndWeapon);
}

// Where two weapon power-ups overlap, the first to run out ends both.
void PowerUps::EndWeapon() {
    craft->CheckBullet();
    craft->laser->SetActive(false);
}

// Missiles that are firing already are not extended.
void PowerUps::TakeMissiles() {
    // Counted before the early return, so a pick-up that adds no firing time is counted too.
    ++Constants::useRocket;
    craft->AdjustFireRate();
    if (craft->fireRocket) return;
    craft->fireRocket = true;
    After(kMissileTime, [this] { craft->fireRocket = false; });
}

void PowerUps::TakeCrystal() {
    Audio::Play("crystal");
    GameManager& pools = *GameManager::Instance();
    pools.NotiPool.New()->SetInfo(pools.NotiTextList.at(0), craft->Object().Position());
    Constants::AddCrystal(1);
    ++Constants::mCrystalGetInGame;
    Constants::AddScore(kCrystalScore);
}

void PowerUps::TakeShield() {
    ++Constants::useShield;
    GameManager::Instance()->txtShieldPool.New()->SetInfo(AnnouncementPosition());
    GamePlayEventListener::instance->SetValueShield();
    // ArmorController::OnUpdate drops a bubble that has no points left, so Constants::shield has
    // to be above 0 by the time this one is switched on.
    craft->shield->SetActive(true);
    After(shieldSeconds_, [this] { craft->DropShield(); });
}

// A second one doesn't stack: it starts the boost over.
void PowerUps::TakeSpeed() {
    if (speedEnd_.Running()) {
        speedEnd_.Stop();
        // Stopping the timer has cancelled its EndSpeed, so it is called by hand to put the level
        // and the rates back. From a base of 0.12 the new fireRate is then 0.08 again, not 0.053.
        EndSpeed();
    }
    // No timer is started in the tutorial, so there the boost stays.
    if (IsTutorialLevel()) {
        craft->level = kTutorialSpeedLevel;
    } else {
        if (craft->level < MyPlaneController::kMaxLevel) {
            ++craft->level;
        } else {
            ShowSpeedBeams(true);
        }
        speedEnd_ = After(kSpeedTime, &PowerUps::EndSpeed);
    }
    GameManager::Instance()->txtSpeedPool.New()->SetInfo(AnnouncementPosition());
    craft->fireRate /= kFireRateBoost;
    craft->subFireRate /= kFireRateBoost;
    craft->speedAttack *= kBulletSpeedBoost;
}

// The rates are worked out anew, since those on record may be of the raised level.
void PowerUps::EndSpeed() {
    // Read back rather than lowered by one, as a craft at the highest level gained none.
    craft->level = Constants::GetLevelPlane(Constants::currentPlane - 1);
    ShowSpeedBeams(false);
    // Needs the level restored above, and leaves a laser or wave weapon in use, which CheckBullet
    // would take away.
    craft->ResetRates();
    // A rank boost that began meanwhile would otherwise bring the raised speed back when it ends.
    if (SkillRankController::instance) SkillRankController::instance->currentSpeedAttack = craft->speedAttack;
}

void PowerUps::ShowSpeedBeams(bool shown) {
    // The beams are that craft's own weapon, so the boost mustn't switch them on or off.
    if (Constants::currentPlane == kBeamCraft) return;
    for (const std::size_t beam : kSpeedBeams) craft->laser9.at(beam)->SetActive(shown);
}

void PowerUps::TakeBomb() {
    if (CamiAni::instance) CamiAni::instance->StartShake();
    ++Constants::useNukeBomb;
    GameManager::Instance()->explosion_AllPool.New()->SetInfo(craft->Object().Position());
    GameManager::isDestroyAll = true;
    After(kBombTime, [] { GameManager::isDestroyAll = false; });
    if (WaveManager::instance) WaveManager::instance->timeNextWave = 0;
}

void PowerUps::TakeHealth() {
    GameManager::Instance()->txtHPPool.New()->SetInfo(AnnouncementPosition());
    // A quarter of the maximum, not of what is left: at 900 of 1000 the amount is 250, of which
    // Heal uses the 100 missing.
    craft->Heal(craft->totalEnergy * kHealthShare);
}

}  // namespace morvane
