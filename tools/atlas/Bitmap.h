#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace morvane::atlas {

// RGBA pixels, top row first.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap(int columns, int rows);

    static Bitmap Load(const std::filesystem::path& png);
    void Save(const std::filesystem::path& png) const;

    // Multiplies colour by alpha, the form in which the game blends and filters.
    void Premultiply();

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace morvane::atlas
