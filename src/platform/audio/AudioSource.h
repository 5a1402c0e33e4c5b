#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace morvane {

// One voice: playing again cuts off what it played before, and so does switching it off.
//
// A clip under "music/" always loops. Of the sources that play music only the latest is heard; when it
// stops, the one before it starts over.
class AudioSource final : public Component {
public:
    explicit AudioSource(std::string initialClip = {}) : clip(std::move(initialClip)) {}

    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnEnable = false;

    void Play();
    void Stop();
    // Plays an effect beside its own clip, cutting nothing off.
    void PlayOneShot(std::string_view effect, float volumeScale = 1.0f) const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace morvane
