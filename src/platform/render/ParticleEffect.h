#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/render/Sprite.h"

namespace morvane {

// One entry of a particle file's "emitters". The fields are its keys, and all but `sprite` are optional.
// Measures are logical pixels, degrees and seconds.
struct ParticleEmitter {
    // A number, or [low, high] for one drawn anew for each particle.
    struct Range {
        float low = 0.0f;
        float high = 0.0f;
    };

    Sprite sprite;  // A strip plays once over a particle's life.
    bool additive = false;

    int burst = 0;      // Particles at the start, and at each new start of a loop.
    float rate = 0.0f;  // Particles a second, for `duration`.
    float delay = 0.0f;
    float duration = 0.0f;
    bool loop = false;

    Range life{1.0f, 1.0f};
    Range speed;
    Range angle{0.0f, 360.0f};
    Vec2 area{0.0f};  // The size of the rectangle around `at` in which particles start.
    Vec2 at{0.0f};
    Vec2 gravity{0.0f};
    float drag = 0.0f;

    Range size{1.0f, 1.0f};  // Scales the sprite.
    float growth = 1.0f;     // The factor reached at the end of life.
    Range rotation;
    Range spin;
    bool align = false;                 // Turns the sprite's top to where it is going.
    std::vector<Color> colors{kWhite};  // Spread evenly over the life.
    bool local = false;                 // Particles follow the object rather than stay behind.
};

// The contents of a file in assets/particles.
struct ParticleEffect {
    // Read on first use. A missing or malformed file is a fault, and gives an effect with no emitters.
    static const ParticleEffect& Named(std::string_view name);
    // Throws when the text is malformed.
    static ParticleEffect Parse(std::string_view json);

    // How many particles one play can have alive at once.
    std::size_t Capacity() const;

    std::vector<ParticleEmitter> emitters;
};

}  // namespace morvane
