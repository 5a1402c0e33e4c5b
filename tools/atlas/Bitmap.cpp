/*
 * Moves pixels between memory and PNG files through libpng's simplified interface, always as RGBA.
 * The vector's four-byte pixels lie one after another, so libpng reads and writes them directly,
 * with a row stride of 0 for unpadded rows.
 */
#include "Bitmap.h"

#include <png.h>

#include <stdexcept>

namespace morvane::atlas {

Bitmap::Bitmap(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

Bitmap Bitmap::Load(const std::filesystem::path& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, png.c_str())) {
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
    }
    // Reached when either the header or the pixels fail to read.
    throw std::runtime_error("cannot read " + png.string() + ": " + image.message);
}

void Bitmap::Save(const std::filesystem::path& png) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // Also quicker to decode, which happens in the middle of play.
    if (!png_image_write_to_file(&image, png.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + png.string() + ": " + image.message);
    }
}

// Adding 127 rounds to nearest: colour 3 at alpha 128 gives (384 + 127) / 255 = 2, not 1. A second
// call would darken translucent pixels again.
void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
        }
    }
}

}  // namespace morvane::atlas
