#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/render/Drawable.h"

namespace morvane {

struct ParticleEffect;
struct ParticleEmitter;

// Plays an effect from assets/particles/<name>.json (see ParticleEffect.h) at its object, which also
// scales and turns it. Switching the object off clears it. It never draws on the game's random stream.
class Particles : public Drawable {
public:
    explicit Particles(std::string_view effect = {}, int sortingOrder = 0);

    bool playOnEnable = true;
    bool realTime = false;           // Runs on while the time scale is 0.
    bool switchOffWhenDone = false;  // Deactivates the object once the last particle has died.

    void SetEffect(std::string_view name);
    // The effect must outlive its use here.
    void SetEffect(const ParticleEffect& effect);

    // Starts from the beginning; particles still in the air fly on.
    void Play();
    // Emits no more.
    void Stop();
    void Clear();

    // Emitting, or with particles still alive.
    bool IsPlaying() const;
    int Count() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Draw(Painter& painter) const override;

private:
    // A particle's whole flight follows from its seed and its age, so nothing is simulated.
    struct Particle {
        const ParticleEmitter* emitter;
        Affine birthplace;
        double birth;
        float life;
        std::uint32_t seed;
    };

    void Emit(double from, double to);
    void DrawParticle(Painter& painter, const Particle& particle) const;

    const ParticleEffect* effect_ = nullptr;
    std::vector<Particle> particles_;
    double clock_ = 0.0;
    double playStart_ = 0.0;
    bool emitting_ = false;
};

}  // namespace morvane
