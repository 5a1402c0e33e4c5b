/*
 * Sets the drone's trimmings and animation once at the start, then fires volleys on a timer of its
 * own at the craft's level. A drone of the beam kind also repeats a cycle of 2 seconds with beams
 * and half a second without.
 */
#include "craft/SubPlane1Control.h"

#include "core/Constants.h"
#include "craft/MyPlaneController.h"
#include "craft/weapons/Volleys.h"
#include "platform/animation/Rig.h"

namespace morvane {
namespace {

// Levels of the crew.
constexpr int kTrailLevel = 3;
constexpr int kShieldLevel = 5;
// Levels of the craft's weapon.
constexpr int kGrownLevel = 3;
constexpr int kSideBeamLevel = 5;

constexpr float kBeamSeconds = 2.0f;
constexpr float kBeamRest = 0.5f;

}  // namespace

void SubPlane1Control::OnStart() {
    effectTrail->SetActive(Constants::GetLevelSupport() >= kTrailLevel);
    shield->SetActive(Constants::GetLevelSupport() >= kShieldLevel);
    skeleton = Object().FindInChildren<Rig>();
    skeleton->Loop(MyPlaneController::instance->level < kGrownLevel ? anim1 : anim2);
}

void SubPlane1Control::OnUpdate() {
    if (Constants::won) return;
    // isAtt6 keeps a second cycle from starting over a running one. It stands before the timer
    // check, so the beams do not wait for the cadence.
    if (idBulletSP == kBeamKind && !isAtt6) Run(BeamCycle());
    if (Time::Now() <= nextFire) return;
    const MyPlaneController& craft = Craft();
    nextFire = Time::Now() + craft.subFireRate;
    FireDroneVolley(idBulletSP, craft.level, Object(), posAtt);
}

Task SubPlane1Control::BeamCycle() {
    isAtt6 = true;
    // The level is read once for each cycle, so side beams gained midway appear with the next one.
    ShowBeams(true, MyPlaneController::instance->level >= kSideBeamLevel);
    co_await Seconds(kBeamSeconds);
    ShowBeams(false, false);
    co_await Seconds(kBeamRest);
    isAtt6 = false;
}

void SubPlane1Control::ShowBeams(bool middle, bool sides) {
    bullet6->SetActive(middle);
    bullet61->SetActive(sides);
    bullet62->SetActive(sides);
}

}  // namespace morvane
