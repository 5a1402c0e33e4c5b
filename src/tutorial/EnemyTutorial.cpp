/*
 * Moves a practice target along its path, halts it when the tutorial pauses, and removes it when a
 * bullet touches it. The hit is reported to the TutorialManager, which must exist by then; the
 * sound is optional.
 */
#include "tutorial/EnemyTutorial.h"

#include <utility>

#include "battle/ListTag.h"
#include "battle/effects/ExplosionControl.h"
#include "battle/pools/GameManager.h"
#include "core/Constants.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider.h"
#include "tutorial/TutorialManager.h"
#include "ui/SoundController.h"

namespace morvane {
namespace {

constexpr tween::Facing kNoseDown{.nose = -90.0f, .lookTime = 0.1f};

}  // namespace

void EnemyTutorial::OnStart() {
    if (typeMove == kTurnsFlat || typeMove == kTurnsFreely) After(timeStart, &EnemyTutorial::Fly);
}

void EnemyTutorial::Fly() {
    tween::FollowPath(Object(), pathName, {.time = timeRun, .delay = timeDelay, .ease = Ease::Linear},
                      kNoseDown);
}

void EnemyTutorial::OnUpdate() {
    if (!Constants::isTutorialPause) {
        target->SetActive(false);
    } else if (!std::exchange(halted_, true)) {
        tween::Pause(Object());
        target->SetActive(true);
    }
}

void EnemyTutorial::OnContactBegin(Collider& other) {
    const std::string& tag = other.Object().Tag();
    // Contacts with anything but these three tags are ignored, so other objects pass without
    // effect.
    if (tag != ListTag::TAG_DANTA && tag != ListTag::TAG_DANTA2 && tag != ListTag::TAG_DAN5) return;

    if (SoundController::instance) SoundController::instance->PlaySoundEff();
    TutorialManager::instance->TargetShot();
    GameManager::Instance()->explosionFix1Pool.New()->SetInfo(Object().Position());
    other.Object().SetActive(false);
    Object().SetActive(false);
}

}  // namespace morvane
