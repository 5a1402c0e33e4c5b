#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"

namespace morvane {

void AudioSource::Play() {
    Stop();
    if (Live() && !clip.empty()) Mixer::Current().Play({this, clip, volume, loop});
}

void AudioSource::Stop() {
    Mixer::Current().Stop(this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace morvane
