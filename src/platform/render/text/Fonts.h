#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace morvane {

// How much of each pixel a letter covers, top row first.
struct GlyphShape {
    glm::ivec2 size{0};
    glm::ivec2 corner{0};  // The top left, from the pen on the baseline, y up.
    std::vector<std::uint8_t> coverage;
};

// The game's typeface, backed by the system's other fonts for the letters that it lacks.
class Fonts {
public:
    static constexpr float kCapHeight = 0.711f;  // In sizes.

    static bool Has(char32_t letter);
    // In sizes. It is unhinted, and so holds at every size.
    static float Advance(char32_t letter);
    static GlyphShape Rasterise(char32_t letter, int pixels);
};

}  // namespace morvane
