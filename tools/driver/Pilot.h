#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "driver/Sight.h"
#include "platform/base/Random.h"

namespace morvane {

class Driver;

// How well a pilot plays.
struct Skill {
    bool flies = true;
    float reaction = 0.25f;   // seconds from the screen to the hand
    float handSpeed = 4.5f;   // world units a second
    int attention = 6;        // dangers kept in mind at once
    float misjudging = 0.3f;  // how far off its guess of a speed may be, as a share
    int framesToDecide = 9;
    float distraction = 0.22f;  // the share of the time that its eyes are on its target, not on small dangers
    float tremor = 0.12f;       // how far from where it means to the hand may stop

    static constexpr Skill Idle() { return {.flies = false}; }
    static constexpr Skill Casual() { return {}; }
    static constexpr Skill Expert() { return {true, 0.1f, 9.0f, 24, 0.03f, 3, 0.0f, 0.0f}; }
    // 0 is casual and 1 expert; below 0 is worse than casual.
    static Skill Between(float share);
    // "idle", "casual" or "expert".
    static std::optional<Skill> Named(std::string_view name);
};

// Flies the craft as a person would: it knows only what was on the screen a moment ago, and acts only
// through the pointer. It dodges, lines up under enemies, collects, and presses the item buttons.
class Pilot {
public:
    explicit Pilot(Skill skill, std::uint64_t seed = 1) : skill_(skill), random_(seed) {}

    bool usesItems = true;

    // Plays for a frame, or for the few that a press takes. Every pilot answers tutorial hints;
    // outside a battle it otherwise only lets time pass.
    void Step(Driver& driver);
    // Plays for that long, or until the scene changes.
    void Fly(Driver& driver, float seconds);
    // Takes the finger off the screen.
    void LetGo(Driver& driver);

private:
    void Look();
    void Decide(Vec2 craft);
    std::vector<Sight::Thing> Anticipate();
    std::optional<std::string_view> ButtonToPress() const;
    void Steer(Vec2 craft);
    Vec2 Error(float most);

    Skill skill_;
    RandomStream random_;
    std::deque<Sight> sights_;  // the oldest is the one being acted on
    std::optional<Vec2> finger_;
    std::optional<Vec2> destination_;
    std::int64_t nextDecision_ = 0;
    std::int64_t nextButtonCheck_ = 0;
    std::int64_t nextGlance_ = 0;
    bool distracted_ = false;
};

}  // namespace morvane
