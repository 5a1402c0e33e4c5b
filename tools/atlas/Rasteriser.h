#pragma once

#include <filesystem>
#include <vector>

#include "Bitmap.h"
#include "SpriteSource.h"

namespace morvane::atlas {

// Turns SVG files into pixels with rsvg-convert. Results are kept by content, in the user's cache folder
// when there is one, so a picture is drawn once however many build folders ask for it.
class Rasteriser {
public:
    explicit Rasteriser(std::filesystem::path fallbackCache);

    // One premultiplied bitmap for each source, its frames side by side.
    std::vector<Bitmap> Draw(const std::vector<SpriteSource>& sources) const;

private:
    Bitmap Draw(const SpriteSource& source) const;

    std::filesystem::path cache_;
};

}  // namespace morvane::atlas
