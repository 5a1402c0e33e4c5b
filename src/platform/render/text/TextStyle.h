#pragma once

#include <cstdint>

#include "platform/base/Color.h"

namespace morvane {

enum class Align : std::uint8_t { Left, Centre, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

// How a text is set. Measures are logical pixels.
struct TextStyle {
    float size = 20.0f;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float outline = 0.0f;
    Color outlineColor = Color::Rgb(0x060a1c);
    bool wrap = true;
    // A text too large for its box shrinks, down to this share of `size`; 1 forbids it.
    float shrinkLimit = 0.6f;
    float lineHeight = 1.2f;  // In sizes.
    // Reads <color=#rrggbb>, <color=#rrggbbaa>, <color=yellow> and </color>. Switch it off for text
    // that comes from players.
    bool tags = true;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace morvane
