/*
 * Turns a share of time into a share of motion, and asset names into Ease values. A table holds
 * the ease-in curves, and the other two forms are mirrored from them. Both functions rely on the
 * enum listing in, out and inOut for each family in the table's order.
 */
#include "platform/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace morvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Dips below 0 before it rises: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Three ever higher hops and then the rise, each a parabola of the same steepness.
float Bounce(float t) {
    struct Hop {
        float end, middle, height;
    };
    // A hop's height is the square of half its width, so it starts and ends at 0: the second spans
    // 0.25 to 0.75, and 0.25 squared is 1/16. The last one ends at its peak.
    constexpr std::array<Hop, 4> kHops{
        {{0.25f, 0.125f, 1 / 64.0f}, {0.75f, 0.5f, 1 / 16.0f}, {1.75f, 1.25f, 0.25f}, {2.75f, 2.75f, 1.0f}}};
    const float x = t * kHops.back().end;
    for (const Hop& hop : kHops) {
        if (x <= hop.end) return hop.height - (x - hop.middle) * (x - hop.middle);
    }
    return 1.0f;
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Each family is its ease-in curve; the out and in-out forms follow from it. In Ease's order.
struct Family {
    std::string_view name;
    float (*in)(float);
};
constexpr std::array<Family, 7> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Back", Back},
    {"Bounce", Bounce},
    {"Elastic", Elastic},
}};
constexpr std::array<std::string_view, 3> kForms{"in", "out", "inOut"};
constexpr auto kFirstCurve = static_cast<std::size_t>(Ease::InSine);

}  // namespace

float Eased(Ease ease, float share) {
    // The ends are pinned because a curve may miss them: Expo gives 2^-10 at 0.
    if (share <= 0.0f) return 0.0f;
    if (share >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return share;
    if (ease == Ease::Step) return 0.0f;

    // InOutQuad is curve 5: 5 / 3 picks family 1, Quad, and 5 % 3 picks form 2, inOut.
    const std::size_t curve = static_cast<std::size_t>(ease) - kFirstCurve;
    const auto in = kFamilies[curve / kForms.size()].in;
    switch (curve % kForms.size()) {
        case 0: return in(share);
        case 1: return 1 - in(1 - share);
        default: return share < 0.5f ? in(2 * share) / 2 : 1 - in(2 - 2 * share) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    if (name == "linear") return Ease::Linear;
    if (name == "step") return Ease::Step;
    for (std::size_t curve = 0; curve < kFamilies.size() * kForms.size(); ++curve) {
        const std::string_view form = kForms[curve % kForms.size()];
        // "inOutSine" starts with "in" too, but no family is called "OutSine", so the search goes
        // on to the right form.
        if (name.starts_with(form) && name.substr(form.size()) == kFamilies[curve / kForms.size()].name) {
            return static_cast<Ease>(kFirstCurve + curve);
        }
    }
    return std::nullopt;
}

}  // namespace morvane
