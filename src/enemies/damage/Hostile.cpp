/*
 * Turns contacts and the area skill into damage on whatever class derives from Hostile. A
 * projectile's tag selects a cell of the profile, Points works out its worth, and the subclass's
 * Wound takes it off. Shots and missiles hurt once, as they strike. Lasers, beams and the area
 * skill run as coroutines that hold onStayDmg, which OnContactStay and WatchAreaSkill check before
 * they start another.
 */
#include "enemies/damage/Hostile.h"

#include "battle/BattleMode.h"
#include "battle/ListTag.h"
#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "craft/SkillRankController.h"
#include "enemies/damage/Spoils.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "tutorial/AISupportController.h"
#include "ui/SoundController.h"

namespace morvane {
namespace {

constexpr std::string_view kRocketTag = "rocket";
constexpr float waitReturnColor = 0.15f;
constexpr float kAreaTickSeconds = 0.5f;
constexpr float kAreaCeiling = 4.0f;  // The area skill doesn't reach above the screen.

// The effect's object doubles as the skill's state: the skill is on while the object is active,
// and a missing effect reads as off.
bool Showing(const Ref<SceneObject>& effect) {
    return effect && effect->Active();
}

bool AreaSkillOn() {
    return SkillRankController::instance && Showing(SkillRankController::instance->destroySkill);
}

bool WingmanSkillOn() {
    return AISupportController::instance && Showing(AISupportController::instance->skillDestroy);
}

void PlayHitSound() {
    if (SoundController::instance) SoundController::instance->PlaySoundEff();
}

}  // namespace

void Hostile::OnContactBegin(Collider& other) {
    SceneObject& projectile = other.Object();
    const std::string& tag = projectile.Tag();
    const bool missile = tag == ListTag::TAG_DAN5 || (profile_.takesRockets && tag == kRocketTag);
    const bool crewShot = tag == ListTag::TAG_DANTA2;
    if (!missile && !crewShot && tag != ListTag::TAG_DANTA) return;

    const Guard guard = CurrentGuard();
    // An absent target lets the projectile fly on, with no sound and no damage.
    if (guard == Guard::Absent) return;

    PlayHitSound();
    if (guard == Guard::Open) {
        Wound(Points(missile ? profile_.missile : crewShot ? profile_.crewShot : profile_.shot));
    } else {
        Audio::Play("hit_armor");
    }
    // From here on armour makes no difference: an armoured target explodes, flashes and uses up
    // projectiles like an open one.
    if (missile) {
        Explode(Blast::Large, Object().Position());
    } else if (!profile_.colorTakeDmg) {
        Explode(Blast::Spark, projectile.Position());
    }
    if (!missile || profile_.missileFlashes) Flash();
    // Where stopsCrewShots is false, as for kCommon, a crew shot stays active after its hit and
    // flies on.
    if (!crewShot || profile_.stopsCrewShots) projectile.SetActive(false);
}

void Hostile::OnContactStay(Collider& other) {
    // Contacts during a tick are dropped, so two beams at once don't add up. A waitStayDmg of 0.3
    // allows about three ticks a second.
    if (onStayDmg) return;

    const std::string& tag = other.Object().Tag();
    if (tag == ListTag::TAG_DAN3) {
        if (profile_.sparksAtLaser) Explode(Blast::Spark, other.Object().Position());
        Run(StayDamage(Points(profile_.laser)));
    } else if (tag == ListTag::TAG_BULLET9) {
        Run(StayDamage(Points(profile_.beam)));
    } else if (tag == ListTag::TAG_DANTA26) {
        Run(StayDamage(Points(profile_.crewBeam)));
    }
}

void Hostile::ActiveDmgByDarkBuster() {
    if (SkillRankController::instance) Run(StayDamageDarkBuster());
}

// A coroutine cut off in its wait never reaches its last lines. Without this, onStayDmg would stay
// true and block later ticks, and the tint would remain.
void Hostile::Recover() {
    onStayDmg = false;
    if (spriteRenderer) spriteRenderer->color = kWhite;
}

void Hostile::WatchAreaSkill() {
    if (onStayDmg) return;
    // The && binds tighter than the ?:, so the wingman's skill is asked about only for kinds that
    // fear it on the tutorial level.
    if (profile_.fearsWingman && IsTutorialLevel() ? WingmanSkillOn() : AreaSkillOn())
        ActiveDmgByDarkBuster();
}

// Without a craft the attack is 0, which against any positive defence gives the comparison's
// lowest case, 20 points under kStandardRule.
float Hostile::Points(const Damage& damage) const {
    const int attack = MyPlaneController::instance ? MyPlaneController::instance->att : 0;
    return damage.Against(def, {attack, Constants::dmgSupport, Constants::dmgRocket});
}

void Hostile::Flash() {
    if (profile_.colorTakeDmg && spriteRenderer) Run(TurnOffAnim());
}

Task Hostile::TurnOffAnim() {
    spriteRenderer->color = *profile_.colorTakeDmg;
    co_await Seconds(waitReturnColor);
    // Has to be exactly kWhite, since HitGlow takes any other colour for a hit in progress.
    spriteRenderer->color = kWhite;
}

Task Hostile::StayDamage(float points) {
    onStayDmg = true;
    Wound(points);
    if (profile_.tickSounds) PlayHitSound();
    if (profile_.tickSparks) Explode(Blast::Spark, Object().Position());
    Flash();
    co_await Seconds(profile_.waitStayDmg);
    onStayDmg = false;
}

Task Hostile::StayDamageDarkBuster() {
    onStayDmg = true;
    // The skill is tested after the wait, so a run makes at least one round. When only the
    // wingman's skill is on, each run ends after one round and the next WatchAreaSkill starts
    // another.
    do {
        // Above the ceiling only the hit is skipped. The loop goes on, so a hostile that descends
        // during the skill is hurt once it is below.
        if (Object().Position().y < kAreaCeiling) {
            Wound(static_cast<float>(SkillRankController::instance->dmgReceive * profile_.areaFactor));
            Explode(Blast::Spark, Object().Position());
            Flash();
        }
        co_await Seconds(kAreaTickSeconds);
    } while (AreaSkillOn());
    onStayDmg = false;
}

}  // namespace morvane
