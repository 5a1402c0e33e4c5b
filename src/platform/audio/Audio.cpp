/*
 * Forwards each call to the current Mixer, which holds the state.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"

namespace morvane {

void Audio::Play(std::string_view clip, float volume) {
    // Without a voice, the effect is subject to the Mixer's limit on quick repeats, and no
    // AudioSource can stop it.
    Mixer::Current().Play({nullptr, clip, volume, false});
}
void Audio::SetPaused(bool paused) {
    Mixer::Current().SetPaused(paused);
}
bool Audio::Paused() {
    return Mixer::Current().Paused();
}
Signal<std::string_view>& Audio::Started() {
    return Mixer::Current().started;
}
void Audio::Open() {
    Mixer::Current().Open();
}
void Audio::Close() {
    Mixer::Current().Close();
}
void Audio::Suspend(bool suspended) {
    Mixer::Current().Suspend(suspended);
}

}  // namespace morvane
