/*
 * Holds a color as four floats with arithmetic channel by channel, alpha included. Nothing is
 * clamped, so differences may be negative and sums may exceed 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace morvane {

// Channels run from 0 to 1, and alpha is straight. The default is opaque white: no tint.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1.0f) {
        // Each channel is one byte of the number: 0xff8000 gives 1, 128/255 and 0. Bits above the
        // lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    // Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: white times 0.5 is a half-transparent grey.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace morvane
