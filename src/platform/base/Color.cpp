/*
 * Parses a hex color, giving nullopt for a wrong length or a stray character.
 */
#include "platform/base/Color.h"

#include <charconv>

namespace morvane {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // For "#ff000080" the shift leaves ff0000, and the low byte gives an alpha of 128/255.
    return hasAlpha ? Rgb(value >> 8U, static_cast<float>(value & 0xffU) / 255.0f) : Rgb(value);
}

}  // namespace morvane
