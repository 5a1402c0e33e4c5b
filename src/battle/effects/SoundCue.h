#pragma once

#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace morvane {

// Sounds an effect each time its object is switched on.
class SoundCue : public Component {
public:
    // The name must be a literal.
    explicit SoundCue(std::string_view clip, float volume = 1.0f) : clip_(clip), volume_(volume) {}

    void OnEnable() override { Audio::Play(clip_, volume_); }

private:
    std::string_view clip_;
    float volume_;
};

}  // namespace morvane
