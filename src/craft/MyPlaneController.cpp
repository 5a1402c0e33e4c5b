/*
 * Runs the craft through a battle: OnStart copies its stats out of Constants, and OnUpdate then
 * takes it through the drag, the fly-in, the firing, and the flight off or the death. Contacts go
 * to TakeHit or OnContactStay for harm, and to PowerUps for pick-ups. HP changes pass through Lose
 * or Heal, which set energy first and then have UpdateEnergy show it. A hit never kills on the
 * spot: OnUpdate finds the energy spent and calls Die.
 */
#include "craft/MyPlaneController.h"

#include "battle/BattleEnd.h"
#include "battle/BattleMode.h"
#include "battle/BattleSettings.h"
#include "battle/ListTag.h"
#include "battle/UITextControl.h"
#include "battle/effects/CoinEffControl.h"
#include "battle/effects/ExplosionControl.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "core/Truncated.h"
#include "core/tables/LoadJsonUpgradeItem.h"
#include "craft/DamageRules.h"
#include "craft/PowerUps.h"
#include "craft/SkillRankController.h"
#include "enemies/CamiAni.h"
#include "enemies/EnemyBullet1.h"
#include "enemies/hazards/TrapElement.h"
#include "online/OnlineManager.h"
#include "online/PlayonlineControl.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/outside/Device.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

// Steps for each frame.
constexpr Vec2 posFirstMove{0.0f, 0.04f};
constexpr Vec2 kFlyOffStep{0.0f, 0.1f};
constexpr float kFlyInEnd = -2.5f;

// How far it may be dragged from the camera's height.
constexpr float kReachBelow = 3.8f;
constexpr float kReachAbove = 2.0f;

constexpr float kTutorialHp = 100000.0f;
constexpr float kOffsetPerLevel = 0.016f;
constexpr float kStartSoundDelay = 1.0f;
constexpr float kStayTick = 0.2f;
constexpr float kCrackRest = 20.0f;
constexpr int kVibrationMilliseconds = 80;
constexpr int kGoldOfCoinSize[] = {0, 2, 3, 5};

void Drain(Image& bar, float share) {
    bar.fill = std::clamp(bar.fill - share, 0.0f, 1.0f);
}

bool MatchClockRanOut() {
    return IsOnlineMatch() && OnlineManager::getInstance().timePlay <= 0.0f;
}

}  // namespace

void MyPlaneController::OnCreate() {
    instance = this;
    numberMissile = LoadJsonUpgradeItem::instance->upgradeMissile.AtLevel(Constants::levelMissile).number;
}

void MyPlaneController::OnEnable() {
    // Switching the craft off stops its timers, so a tick pending at death would otherwise leave
    // onStayDmg set, and lasting contacts harmless, after a revive.
    onStayDmg = false;
    shouldMove = false;
}

void MyPlaneController::OnStart() {
    myaudio = Object().Get<AudioSource>();
    healthBarImage = heathbBar->Get<Image>();
    shieldBarImage = shieldBar->Get<Image>();
    Constants::mGoldGetInGame = 0;
    Constants::isMoveMap = true;
    isShowCrack = true;
    // Goes before the level is read below, since in the tutorial it sets currentPlane to 1.
    ChooseLook();

    att = Constants::attackPlane;
    def = Constants::defendPlane;
    speed = Constants::speedAttPlane;
    energy = totalEnergy = IsTutorialLevel() ? kTutorialHp : static_cast<float>(Constants::energyPlane);
    hp1_2 = totalEnergy / 2.0f;
    txtTotalEnergy->SetNumber(Truncated(totalEnergy));
    textHealth->SetNumber(Truncated(energy));
    shieldBarImage->fill = 0.0f;
    indexDmg = ExtraDamageOfLevel(Constants::currentLevel);

    level = Constants::GetLevelPlane(Constants::currentPlane - 1);
    // Level 1 gives 0 and level 8 gives 7 * 0.016 = 0.112.
    offsetLevel = static_cast<float>(level - 1) * kOffsetPerLevel;
    CheckBullet();
    After(kStartSoundDelay, [this] { soundStart->SetActive(true); });
}

void MyPlaneController::ChooseLook() {
    if (IsTutorialLevel()) Constants::currentPlane = 1;
    SceneObject& look = *planeSkeleton.at(static_cast<std::size_t>(Constants::currentPlane - 1));
    look.SetActive(true);
    colliderPlayer = look.Get<Collider>();
}

void MyPlaneController::OnUpdate() {
    Drag();
    if (Constants::isTutorialPause) return;
    if (!Constants::isGamePaused && !Constants::won) FireRocket();

    if (!isFirstMove) {
        FlyIn();
    } else if (!Constants::won && isFire) {
        Fire();
    }
    if (Constants::won && isMoveEnd) Object().Move(kFlyOffStep);
    // Online, a timePlay of 0 brings the craft down whatever HP it has left.
    if (!BattleEnd::Over() && (energy <= 0.0f || MatchClockRanOut())) Die();
}

// The drag is relative, so the craft never jumps to the finger. The pointer is followed even while the
// craft is held still, or it would catch up in one leap afterwards.
void MyPlaneController::Drag() {
    const Vec2 pointer = Camera::ScreenToWorld(Input::PointerPosition());
    // On the frame of a press, previousPos is still where the pointer was before, so the step is
    // taken as zero and the drag is measured from the new spot.
    const Vec2 moved = Input::PointerDown() ? Vec2(0.0f) : pointer - previousPos;
    previousPos = pointer;
    if (!Input::PointerHeld()) shouldMove = false;

    const bool halted = Constants::isTutorialPause || Constants::isGamePaused || Time::Scale() == 0.0f;
    if (halted || Constants::won || Pointer::HasSelection()) return;
    // Reached only when nothing holds the craft, so a press begun during a pause doesn't start a
    // drag; that takes a new press.
    if (Input::PointerDown()) shouldMove = true;
    if (!shouldMove) return;

    // With the camera at y 10 the craft is kept between 6.2 and 12.
    const float cameraY = myCamera->Position().y;
    Object().SetPosition(glm::clamp(Object().Position() + moved, Vec2(boundary.xMin, cameraY - kReachBelow),
                                    Vec2(boundary.xMax, cameraY + kReachAbove)));
}

void MyPlaneController::FlyIn() {
    Object().Move(posFirstMove);
    // From startPos the climb of 4.5 takes about 113 frames at 0.04 each.
    if (Object().Position().y < kFlyInEnd) return;
    isFirstMove = true;
    // The tutorial says when to open fire.
    if (!IsTutorialLevel()) isFire = true;
}

// Leaves the craft switched off at startPos with the fly-in undone, so that when it is switched on
// again it flies in before it fires.
void MyPlaneController::Die() {
    Audio::Play("player_death");
    fireRocket = false;
    laser->SetActive(false);
    if (CamiAni::instance) CamiAni::instance->StartShake();
    if (!IsOnlineMatch()) {
        saveMePanel->SetActive(true);
    } else if (PlayonlineControl::Instance) {
        PlayonlineControl::Instance->showPanelDark();
    }
    // Placed before the craft is moved back to startPos, or it would show below the screen.
    GameManager::Instance()->explosionFix1Pool.New()->SetInfo(Object().Position());

    Object().SetPosition(startPos);
    isFirstMove = false;
    isFire = false;
    Object().SetActive(false);
    Constants::isGamePaused = true;
}

void MyPlaneController::OnContactBegin(Collider& other) {
    if (!Invulnerable() && !BattleEnd::Over()) TakeHit(other.Object());
    // Outside the check above, so pick-ups still count while the craft can't be hurt.
    powerUps->Collect(other);
}

// The order of the tests matters: a bomb or a big rocket breaks the shield, so both come before
// the test that leaves the other blows to ArmorController. With no shield, a bomb halves the HP
// left, say 400 to 200, and a big rocket takes all of it.
void MyPlaneController::TakeHit(SceneObject& other) {
    const std::string& tag = other.Tag();
    if (tag == ListTag::TAG_BOMB) {
        if (StrikeOrBreakShield(energy / 2.0f)) OnReduceHP();
        if (auto* trap = other.TryGet<TrapElement>()) trap->currentHP = 0;
    } else if (tag == ListTag::TAG_BIGROCKET) {
        StrikeOrBreakShield(energy);
        GameManager::Instance()->explosionFix2Pool.New()->SetInfo(other.Position());
        other.SetActive(false);
    } else if (shield->Active()) {
        return;
    } else if (tag == ListTag::TAG_DANDICH || tag == ListTag::TAG_DANDICH2) {
        const int damage = EnemyBullet1::instance ? EnemyBullet1::instance->damage : 0;
        Lose(tag == ListTag::TAG_DANDICH ? BulletLoss(damage, def, indexDmg)
                                         : HeavyBulletLoss(def, totalEnergy, indexDmg));
        OnReduceHP();
        other.SetActive(false);
    } else if (tag == ListTag::TAG_ENEMY) {
        Lose(CollisionLoss(indexDmg));
        ShowHurt();
    }
}

void MyPlaneController::OnContactStay(Collider& other) {
    if (onStayDmg) return;
    const auto loss = LastingLoss(other.Tag(), totalEnergy);
    if (!loss || BattleEnd::Over()) return;
    onStayDmg = true;
    After(kStayTick, [this] { onStayDmg = false; });

    // The beam takes the whole shield at once, and no HP on that tick; the other lasting harms
    // cost HP with the shield up as well.
    if (other.Tag() == ListTag::TAG_DANDICH3 && shield->Active()) {
        DropShield();
    } else if (!Invulnerable()) {
        Lose(*loss);
        ShowHurt();
    }
}

// True if it cost HP.
bool MyPlaneController::StrikeOrBreakShield(float loss) {
    if (shield->Active()) {
        DropShield();
        return false;
    }
    Lose(loss);
    return true;
}

// Called when the points run out, when the time runs out and by some hits; only a call that finds
// the bubble up makes the sound.
void MyPlaneController::DropShield() {
    if (shield->Active()) myaudio->PlayOneShot("shield_down");
    shield->SetActive(false);
    shieldBarImage->fill = 0.0f;
}

bool MyPlaneController::Invulnerable() const {
    return SkillRankController::instance && SkillRankController::instance->shieldNoDmg->Active();
}

// The energy has to change first, as UpdateEnergy reads it for the text and the crack.
void MyPlaneController::Lose(float loss) {
    energy -= loss;
    UpdateEnergy(loss);
}

void MyPlaneController::Heal(float amount) {
    // The rank skills run on while it is shot down, and only a revive may bring it back.
    if (energy >= totalEnergy || !Object().Active()) return;
    energy = std::min(totalEnergy, energy + amount);
    // The full amount is passed even if the maximum cut the gain: at 950 of 1000 a heal of 250
    // moves the bar by 0.25, and Drain stops it at 1.
    UpdateEnergy(-amount);
}

void MyPlaneController::OnReduceHP() {
    GameManager::Instance()->explosionE01Pool.New()->SetInfo(Object().Position());
    ShowHurt();
}

void MyPlaneController::ShowHurt() {
    effectHPLost->SetActive(true);
    myaudio->PlayOneShot("player_hit");
    if (BattleSettings::Vibration()) Device::Vibrate(kVibrationMilliseconds);
}

void MyPlaneController::UpdateEnergy(float mount) {
    if (IsTutorialLevel() || Constants::won) return;
    // Shown at half HP or less, then not again for 20 seconds, and not on the blow that kills.
    if (energy > 0.0f && energy <= hp1_2 && isShowCrack) {
        crackView->SetActive(true);
        isShowCrack = false;
        // Timed where the craft's death doesn't stop it.
        powerUps->After(kCrackRest, [craft = Ref(this)] { craft->isShowCrack = true; });
    }
    textHealth->SetNumber(Truncated(std::clamp(energy, 0.0f, totalEnergy)));
    Drain(*healthBarImage, mount / totalEnergy);
}

void MyPlaneController::UpdateShield(float mount) {
    if (!shield->Active()) {
        shieldBarImage->fill = 0.0f;
    } else if (totalShield > 0.0f) {  // the tutorial's shield has no total
        Drain(*shieldBarImage, mount / totalShield);
    }
}

void MyPlaneController::SubCoin(Collider& other, int ratio) {
    if (IsTutorialLevel()) return;
    const int size = other.Object().Get<CoinEffControl>().size;
    // A coin of size 3 with a ratio of 2 gives 10, and an extraGold of 0.5 then adds 5 more. A
    // size outside the table pays 0.
    int value = size >= 0 && size < std::ssize(kGoldOfCoinSize) ? kGoldOfCoinSize[size] * ratio : 0;
    if (SkillRankController::instance) {
        value += Truncated(SkillRankController::instance->extraGold * static_cast<float>(value));
    }
    Constants::mGoldGetInGame += value;
    if (UITextControl::instance)
        UITextControl::instance->mGoldGetInGame->SetNumber(Constants::mGoldGetInGame);
    Constants::AddCoin(value);
}

}  // namespace morvane
