/*
 * Flies a wingman beside the craft, fires pooled bullets at a fixed interval, and turns on a
 * damaging field at two set wave counts. OnUpdate drives it all; isAttack is the switch shared by
 * the opening delay, the skill and the win.
 */
#include "tutorial/AISupportController.h"

#include "battle/pools/ObjectPoolerManager.h"
#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "platform/audio/Audio.h"
#include "tutorial/ReleasedWaves.h"

namespace morvane {
namespace {

constexpr float kOpenFireDelay = 2.5f;
constexpr float fireRate = 0.4f;

constexpr int kFirstSwarmWave = 6;
constexpr int kSecondSwarmWave = 8;
constexpr float kSkillWindUp = 1.5f;
constexpr float kSkillSeconds = 5.0f;
constexpr float kSkillRest = 3.0f;

constexpr Vec2 kStation{1.1f, -0.15f};  // from the craft
constexpr float kChangeSidesAt = 2.0f;
// The share of the way that it closes each frame. It flies in while its hint has stopped time.
constexpr float kCatchUp = 0.06f;

}  // namespace

void AISupportController::OnStart() {
    After(kOpenFireDelay, [this] { isAttack = true; });
}

void AISupportController::OnUpdate() {
    KeepStation();
    // Checked every frame before firing, because a skill that ends after the win sets isAttack
    // again.
    if (Constants::won) isAttack = false;
    if (isAttack && Time::Now() > nextFire_) Fire();

    const int waves = ReleasedWaves();
    // The wave count can hold for many frames, so the running check prevents overlapping skills.
    // One run lasts 1.5 + 5 + 3 = 9.5 seconds, and another starts if the count is still the same.
    if ((waves == kFirstSwarmWave || waves == kSecondSwarmWave) && !skill_.Running())
        skill_ = Run(UseSkill());
}

void AISupportController::KeepStation() {
    const Vec2 craft = MyPlaneController::instance->Object().Position();
    // On the right it switches once the craft passes x = 0.9, and back only below -0.9, so it
    // doesn't flicker between sides near the middle.
    if (side_ * craft.x + kStation.x > kChangeSidesAt) side_ = -side_;
    Object().SetPosition(Lerp(Object().Position(), craft + kStation * Vec2(side_, 1.0f), kCatchUp));
}

void AISupportController::Fire() {
    nextFire_ = Time::Now() + fireRate;
    SceneObject& bullet = ObjectPoolerManager::Instance->bullet12_3->GetPooledObject();
    bullet.SetPosition(fireBullet->Position());
    bullet.SetRotation(fireBullet->LocalRotation());
    bullet.SetActive(true);
}

Task AISupportController::UseSkill() {
    co_await Seconds(kSkillWindUp);
    Audio::Play("skill");
    skillDestroy->SetActive(true);
    isAttack = false;
    co_await Seconds(kSkillSeconds);
    isAttack = true;
    skillDestroy->SetActive(false);
    co_await Seconds(kSkillRest);
}

}  // namespace morvane
