/*
 * Plays an effect by recording births and working out each particle afresh when it is drawn.
 * OnAnimate advances the clock, drops the dead and has Emit add those that fell due; Draw then
 * derives position, turn, size and colour from a particle's seed and age. All times are on one
 * clock, which stands still while nothing plays.
 */
#include "platform/render/Particles.h"

#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/render/Painter.h"
#include "platform/render/ParticleEffect.h"

namespace morvane {
namespace {

RandomStream& looks = PerRun<RandomStream>();

// Below this the formula for drag loses its precision, and the drag can't be seen.
constexpr float kLeastDrag = 0.02f;

float Pick(RandomStream& stream, ParticleEmitter::Range range) {
    return Lerp(range.low, range.high, stream.Range(0.0f, 1.0f));
}

// How many particles an emitter has sent before `time`, counted from the end of its delay.
std::int64_t SentBefore(const ParticleEmitter& emitter, double time) {
    if (time <= 0.0) return 0;
    // A looping burst of 10 every 2 seconds gives 10 up to and including time 2, and 20 just after
    // it.
    const double bursts = emitter.loop && emitter.duration > 0.0f ? std::ceil(time / emitter.duration) : 1.0;
    const double streaming = emitter.loop ? time : std::min<double>(time, emitter.duration);
    // Rounding up sends the first streamed particle at once: at a rate of 5, one is out by 0.1
    // seconds and two by 0.3.
    return static_cast<std::int64_t>(bursts * emitter.burst + std::ceil(streaming * emitter.rate));
}

Color ColorAt(const std::vector<Color>& colors, float share) {
    // With three colours a share of 0.75 gives place 1.5, halfway from the second to the third. At
    // a share of 1 the next index would pass the end, hence the limit below.
    const float place = share * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], glm::fract(place));
}

}  // namespace

Particles::Particles(std::string_view effect, int sortingOrder) {
    order = sortingOrder;
    SetEffect(effect);
}

void Particles::SetEffect(std::string_view name) {
    static const ParticleEffect kNone;
    SetEffect(name.empty() ? kNone : ParticleEffect::Named(name));
}

void Particles::SetEffect(const ParticleEffect& effect) {
    effect_ = &effect;
    // Particles point at emitters of the effect they came from, so none may outlast the change.
    particles_.clear();
    particles_.reserve(effect.Capacity());
    emitting_ = false;
    if (playOnEnable && Live()) Play();
}

void Particles::Play() {
    // The clock isn't reset, because particles still flying measure their age by it.
    playStart_ = clock_;
    emitting_ = true;
}

void Particles::Stop() {
    emitting_ = false;
}

void Particles::Clear() {
    particles_.clear();
}

bool Particles::IsPlaying() const {
    return emitting_ || !particles_.empty();
}

int Particles::Count() const {
    return static_cast<int>(particles_.size());
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::OnAnimate() {
    if (!IsPlaying()) return;
    const double before = clock_;
    clock_ += realTime ? Time::UnscaledDelta() : Time::Delta();
    // This comes before the check for being done, so the object is switched off in the same step
    // in which its last particle dies.
    std::erase_if(particles_,
                  [this](const Particle& particle) { return clock_ - particle.birth >= particle.life; });
    if (emitting_) Emit(before - playStart_, clock_ - playStart_);
    if (switchOffWhenDone && !IsPlaying()) Object().SetActive(false);
}

void Particles::Emit(double from, double to) {
    const Affine birthplace = Object().WorldTransform();
    // Stays false unless some emitter is looping or has time left. An effect without emitters
    // therefore ends at its first step.
    emitting_ = false;
    for (const ParticleEmitter& emitter : effect_->emitters) {
        // Taking the difference of two running totals neither loses nor repeats a particle,
        // whatever the length of the frames. Play starts at 0, where the total is 0, so the first
        // burst falls into the first step.
        auto due = SentBefore(emitter, to - emitter.delay) - SentBefore(emitter, from - emitter.delay);
        for (; due > 0; --due) {
            // Life is drawn now because OnAnimate needs it to remove the particle; everything else
            // comes from the seed.
            particles_.push_back({&emitter, birthplace, clock_, Pick(looks, emitter.life), looks.Bits()});
        }
        emitting_ |= emitter.loop || to <= emitter.delay + emitter.duration;
    }
}

void Particles::Draw(Painter& painter) const {
    const Affine here = Object().WorldTransform();
    // One pass per emitter puts later emitters on top of earlier ones, whatever the order of
    // birth.
    for (const ParticleEmitter& emitter : effect_->emitters) {
        for (const Particle& particle : particles_) {
            if (particle.emitter != &emitter) continue;
            painter.Place(emitter.local ? here : particle.birthplace);
            DrawParticle(painter, particle);
        }
    }
}

void Particles::DrawParticle(Painter& painter, const Particle& particle) const {
    const ParticleEmitter& emitter = *particle.emitter;
    const auto age = static_cast<float>(clock_ - particle.birth);
    const float share = std::min(age / particle.life, 1.0f);
    // Restarted from the seed at every draw, so the same calls in the same order must follow each
    // time. A conditional or inserted draw would change all values after it.
    RandomStream own(particle.seed);

    const Vec2 start = emitter.at + emitter.area * Vec2{own.Range(-0.5f, 0.5f), own.Range(-0.5f, 0.5f)};
    const Vec2 heading = Direction(Pick(own, emitter.angle));
    const Vec2 launch = heading * Pick(own, emitter.speed);
    // The share of the launch speed that drag has left, and that integrated over the age once and twice.
    const bool slowed = emitter.drag > kLeastDrag;
    // With a drag of 2 at age 0.5 these come to about 0.37, 0.32 and 0.09; without drag they would
    // be 1, 0.5 and 0.125.
    const float left = slowed ? std::exp(-emitter.drag * age) : 1.0f;
    const float coasted = slowed ? (1.0f - left) / emitter.drag : age;
    const float fallen = slowed ? (age - coasted) / emitter.drag : age * age / 2.0f;
    const Vec2 position = start + launch * coasted + emitter.gravity * fallen;
    const Vec2 velocity = launch * left + emitter.gravity * coasted;

    float rotation = Pick(own, emitter.rotation);
    rotation += Pick(own, emitter.spin) * age;
    // An angle of 90 points up, where an upright sprite already faces, so it needs no turn. A
    // particle at rest has no direction and uses its heading.
    if (emitter.align) rotation += AngleOf(velocity == Vec2(0.0f) ? heading : velocity) - 90.0f;
    const float scale = Pick(own, emitter.size) * Lerp(1.0f, emitter.growth, share);
    const int frames = emitter.sprite.Frames();
    // Four frames at a share of 1 would give frame 4, which wraps round to the first; the limit
    // holds the last one.
    const int frame = std::min(static_cast<int>(share * static_cast<float>(frames)), frames - 1);
    painter.Draw(emitter.sprite, Affine::Of(position, rotation, Vec2(scale)), ColorAt(emitter.colors, share),
                 emitter.additive, frame);
}

}  // namespace morvane
