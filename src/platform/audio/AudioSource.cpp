/*
 * Plays through the Mixer with the component's own address as the voice, which is how Stop finds
 * its sounds.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/audio/Mixer.h"

namespace morvane {

void AudioSource::Play() {
    Stop();
    if (Live() && !clip.empty()) Mixer::Current().Play({this, clip, volume, loop});
}

void AudioSource::Stop() {
    Mixer::Current().Stop(this);
}

void AudioSource::PlayOneShot(std::string_view effect, float volumeScale) const {
    // Sent without a voice, so Stop doesn't reach it.
    Audio::Play(effect, volume * volumeScale);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace morvane
