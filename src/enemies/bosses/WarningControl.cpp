/*
 * Sounds the alarm, plays the entrance, loops the second animation and switches the banner off 2.5
 * seconds after it appeared.
 */
#include "enemies/bosses/WarningControl.h"

#include "platform/animation/Rig.h"
#include "platform/audio/Audio.h"

namespace morvane {
namespace {

constexpr float kEntranceSeconds = 1.0f;
constexpr float kAlarmSeconds = 1.5f;

}  // namespace

Task WarningControl::Announce() {
    Audio::Play("warning");
    skeletonAnim->Play(Anim1);
    co_await Seconds(kEntranceSeconds);
    skeletonAnim->Loop(Anim2);
    co_await Seconds(kAlarmSeconds);
    Object().SetActive(false);
}

}  // namespace morvane
