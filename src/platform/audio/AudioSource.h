#pragma once

#include <string>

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

    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

}  // namespace morvane
