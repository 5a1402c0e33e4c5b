/*
 * Reads and checks shot patterns, and computes bullet headings. Heading adds up the target's
 * heading if the shot uses it, the fixed angle, the turn so far and an offset that depends on the
 * kind. Read rejects unknown kinds up front, so they don't surface in the middle of a pattern.
 */
#include "platform/emitters/ShotPattern.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Random.h"
#include "platform/storage/Json.h"
#include "platform/storage/NamedAsset.h"
#include "platform/storage/Resources.h"

namespace morvane {
namespace {

// Centres the fan: 3 ways at a spread of 15 give -15, 0 and 15.
float Fan(const Shot& shot, int /*volley*/, int way) {
    return shot.spread * (static_cast<float>(way) - static_cast<float>(shot.ways - 1) / 2);
}

float Ring(const Shot& shot, int /*volley*/, int way) {
    return 360.0f * static_cast<float>(way) / static_cast<float>(shot.ways);
}

float Wave(const Shot& shot, int volley, int way) {
    // With an interval of 0.1 and a period of 2, volley 5 is at 90 degrees, the full swing.
    const float phase = 360.0f * static_cast<float>(volley) * shot.interval / shot.period;
    return Fan(shot, volley, way) + shot.swing * Direction(phase).y;
}

float Scatter(const Shot& shot, int /*volley*/, int /*way*/) {
    // `spread` is the whole width here: 15 gives -7.5 to 7.5.
    return Random::Range(-shot.spread, shot.spread) / 2;
}

struct Kind {
    std::string_view name;
    float (*offset)(const Shot&, int volley, int way);
};
constexpr std::array<Kind, 6> kKinds{
    {{"nway", Fan}, {"lockon", Fan}, {"ring", Ring}, {"spiral", Ring}, {"wave", Wave}, {"random", Scatter}}};

const Kind& KindOf(const Shot& shot) {
    const auto* kind = std::ranges::find(kKinds, shot.kind, &Kind::name);
    if (kind == kKinds.end()) throw std::runtime_error(fmt::format("no kind of shot \"{}\"", shot.kind));
    return *kind;
}

ShotPattern Read(std::string_view name) {
    auto pattern = Json::Parse<ShotPattern>(Resources::Text(fmt::format("patterns/{}", name)));
    for (const Shot& shot : pattern.shots) {
        if (KindOf(shot).name == "spiral" && shot.turn == 0)
            throw std::runtime_error("a spiral needs a turn");
        // Checked for every kind, though only Wave divides by it.
        if (shot.period <= 0) throw std::runtime_error("a period must be above zero");
    }
    return pattern;
}

}  // namespace

float Shot::Heading(int volley, int way, float toTarget) const {
    const float base = aimed || Tracks() ? toTarget : 0.0f;
    // A spiral of 4 ways with a turn of 10 sends way 1 of volley 3 to 30 + 90 = 120.
    return base + angle + turn * static_cast<float>(volley) + KindOf(*this).offset(*this, volley, way);
}

const ShotPattern& ShotPattern::Named(std::string_view name) {
    return NamedAsset("pattern", name, Read);
}

}  // namespace morvane
