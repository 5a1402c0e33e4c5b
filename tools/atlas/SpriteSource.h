#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace morvane::atlas {

// An SVG file and what its root element says about the sprite it draws.
struct SpriteSource {
    // Throws when the file can't be read or its root attributes make no sense.
    explicit SpriteSource(std::filesystem::path svg);

    // The size of one frame's raster.
    int PixelWidth() const;
    int PixelHeight() const;

    // Changes whenever this file does, or any file that it refers to.
    std::uint64_t Fingerprint() const;

    std::filesystem::path path;
    float width = 0;  // Of one frame, in logical pixels.
    float height = 0;
    float scale = 2;
    std::array<float, 4> slice{};  // Left, top, right, bottom.
    int frames = 1;
    bool tile = false;
};

}  // namespace morvane::atlas
