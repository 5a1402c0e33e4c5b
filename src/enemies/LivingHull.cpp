/*
 * Draws a listed hull in layers: exhaust flames first, then the ship over their inner ends, then
 * the core glow, and a second pass of the ship while it is tinted. Time drives the motion, so
 * drawing changes no state.
 */
#include "enemies/LivingHull.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Painter.h"

namespace morvane {
namespace {

// In logical pixels from the centre of the picture.
struct Lights {
    std::string_view hull;
    float coreY;
    Vec2 exhaust;  // One off the centre line has a twin.
};

constexpr auto kLights = std::to_array<Lights>({
    {"enemies/enemy1", 2, {0, 24}},
    {"enemies/enemy2", 3, {0, 18}},
    {"enemies/enemy3", -6, {0, 20}},
    {"enemies/enemy4", -3, {0, 20}},
    {"enemies/enemy5", 4, {21, 29}},
    {"enemies/enemy6", 13, {0, 24}},
    {"enemies/enemy7", 7, {0, 24}},
    {"enemies/enemy8", 8, {10, 29}},
    {"enemies/enemy9", 12, {11, 35}},
    {"enemies/enemy10", 11, {0, 30}},
});

// In radians a second.
constexpr double kFlicker = 41.0;
constexpr double kPulse = 6.0;

}  // namespace

void LivingHull::Draw(Painter& painter) const {
    const auto* lights = std::ranges::find(kLights, sprite.Name(), &Lights::hull);
    // A sprite without an entry is drawn plain.
    if (lights == kLights.end()) return SpriteRenderer::Draw(painter);
    const auto wave = [time = Time::Now() + phase_](double rate) {
        return static_cast<float>(std::sin(time * rate));
    };

    const Sprite exhaust("enemies/exhaust");
    // Swings between 0.65 and 1.05 of the full length.
    const float length = 0.85f + 0.2f * wave(kFlicker);
    // Half the scaled height is added to the centre, so the flame's inner edge stays 4 pixels
    // inside the exhaust point at any length.
    const Vec2 flame = lights->exhaust + Vec2(0.0f, length * exhaust.Size().y / 2.0f - 4.0f);
    painter.Draw(exhaust, Affine::Of(flame, 0.0f, {1.0f, length}), kWhite, true);
    // A flame on the centre line would otherwise be drawn twice in the same place.
    if (flame.x != 0.0f) {
        painter.Draw(exhaust, Affine::Of({-flame.x, flame.y}, 0.0f, {1.0f, length}), kWhite, true);
    }

    SpriteRenderer::Draw(painter);
    // The glow's opacity runs from 0.10 to 1.00, so it never goes out completely.
    painter.Draw("enemies/core_glow", Affine::Of({0.0f, lights->coreY}, 0.0f, Vec2(1.0f)),
                 kWhite.WithAlpha(0.55f + 0.45f * wave(kPulse)), true);

    // A tint alone can only darken.
    if (color != kWhite) {
        painter.Tint(kWhite, true);
        SpriteRenderer::Draw(painter);
    }
}

}  // namespace morvane
