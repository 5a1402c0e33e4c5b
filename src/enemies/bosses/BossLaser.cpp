/*
 * Switches a beam and its warning line from the clock alone, so no timer has to be kept or reset.
 */
#include "enemies/bosses/BossLaser.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneObject.h"

namespace morvane {
namespace {

constexpr double kShareOn = 0.3;
constexpr double kWarningSeconds = 1.0;

void Switch(SceneObject& object, bool on, std::string_view sound) {
    // Pulse runs every frame, so the sound is tied to the moment of switching on.
    if (on && !object.Active()) Audio::Play(sound);
    object.SetActive(on);
}

}  // namespace

void BossLaser::Pulse(float halfPeriod, bool armed) const {
    // Negative on the way to the middle of a pulse.
    const double fromMiddle = std::remainder(Time::Now(), 2.0 * halfPeriod);
    // For a half period of 3, reach is 0.9: the line shows from 4.1 to 5.1 seconds and the beam
    // from there to 6.9.
    const double reach = kShareOn * halfPeriod;
    Switch(*beam, armed && std::abs(fromMiddle) < reach, "enemy_laser");
    Switch(*sight, armed && fromMiddle <= -reach && fromMiddle > -reach - kWarningSeconds, "laser_charge");
}

void BossLaser::SwitchOff() const {
    beam->SetActive(false);
    sight->SetActive(false);
}

}  // namespace morvane
