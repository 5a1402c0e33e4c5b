/*
 * Plays a shot pattern as coroutines. FireSequence goes through the shots, Fire spaces out a
 * shot's volleys, and FireVolley launches bullets taken from the BulletField. Rest counts on the
 * field's clock, so a paused field holds up the pattern too. Headings are measured from straight
 * down as seen on the right side; the left side negates them.
 */
#include "platform/emitters/Emitter.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/emitters/EmittedBullet.h"

namespace morvane {
namespace {

constexpr float kDown = -90.0f;
// A shot is fired on the right, and its mirror image on the left.
constexpr std::array kSides{1.0f, -1.0f};

}  // namespace

Emitter::Emitter(std::string_view pattern) {
    // If the pattern can't be read, `pattern_` stays null and StartShooting does nothing.
    Guarded("emitter", [&] { pattern_ = &ShotPattern::Named(pattern); });
}

void Emitter::StartShooting() {
    if (pattern_ && !Shooting()) sequence_ = Run(FireSequence());
}

Task Emitter::FireSequence() {
    do {
        const std::int64_t began = Time::Frame();
        for (const Shot& shot : pattern_->shots) {
            if (shot.together) {
                // Runs beside the sequence, which goes straight on to this shot's wait.
                Run(Fire(&shot));
            } else {
                co_await Fire(&shot);
            }
            co_await Rest(shot.wait);
        }
        // A pattern without a single wait must not hold up the frame.
        if (Time::Frame() == began) co_await Rest(Time::kStep);
    } while (pattern_->loop);
}

Task Emitter::Fire(const Shot* shot) {
    std::array<float, kSides.size()> toTarget{};
    for (int volley = 0; volley < shot->volleys; ++volley) {
        if (volley > 0) co_await Rest(shot->interval);
        for (std::size_t i = 0; i < (shot->mirror ? kSides.size() : 1); ++i) {
            // An aimed shot keeps its first heading for later volleys; a tracking one measures
            // again.
            if (volley == 0 || shot->Tracks()) toTarget[i] = HeadingToTarget(*shot, kSides[i]);
            FireVolley(*shot, volley, kSides[i], toTarget[i]);
        }
        BulletField::instance->volleyFired.Emit();
    }
}

Task Emitter::Rest(float seconds) {
    // Half a frame of slack absorbs rounding: 0.1 seconds takes 6 frames, without a seventh for a
    // tiny remainder.
    while (seconds > Time::kStep / 2) {
        co_await NextFrame();
        seconds -= BulletField::instance->Delta();
    }
}

void Emitter::FireVolley(const Shot& shot, int volley, float side, float toTarget) const {
    for (int way = 0; way < shot.ways; ++way) {
        const float extraSpeed = shot.speedRange > 0.0f ? Random::Range(0.0f, shot.speedRange) : 0.0f;
        const EmittedBullet::Flight flight{
            .direction = Direction(kDown + side * shot.Heading(volley, way, toTarget)),
            .speed = shot.speed + shot.speedStep * static_cast<float>(volley) + extraSpeed,
            .acceleration = shot.acceleration,
            .finalSpeed = shot.finalSpeed,
            .curve = side * shot.curve,
            .curveTime = shot.curveTime,
        };
        BulletField::instance->Take(shot.bullet).Launch(Muzzle(shot, side), flight);
    }
}

Vec2 Emitter::Muzzle(const Shot& shot, float side) const {
    return Object().Position() + Vec2(side * shot.x, shot.y);
}

float Emitter::HeadingToTarget(const Shot& shot, float side) const {
    const Ref<SceneObject>& target = BulletField::instance->target;
    // Multiplying by `side` cancels the mirroring in FireVolley: from the left, a target at -120
    // degrees gives 30, which turns back into -120.
    return target ? side * (AngleOf(target->Position() - Muzzle(shot, side)) - kDown) : 0.0f;
}

}  // namespace morvane
