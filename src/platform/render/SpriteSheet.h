#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Box.h"

namespace morvane {

// The source of one texture, in premultiplied RGBA. It takes video memory only while it is being drawn.
struct TexturePage {
    TexturePage(int columns, int rows) : width(columns), height(rows) {}

    std::size_t Bytes() const { return std::size_t{4} * width * height; }

    int width;
    int height;
    std::string file;                  // A PNG, or
    std::vector<std::uint8_t> pixels;  // the pixels themselves, top row first.
    int revision = 0;                  // Raised when `pixels` change.
    const std::uint64_t id = ++count;  // Never used twice, unlike an address.

private:
    static inline std::uint64_t count = 0;
};

// A rectangle of a page.
struct Region {
    // From pixel measures, counted from the page's top left.
    static Region Of(const TexturePage& page, glm::ivec2 corner, glm::ivec2 size) {
        const Vec2 pageSize(page.width, page.height);
        return {&page,
                {Vec2(corner.x, corner.y + size.y) / pageSize, Vec2(corner.x + size.x, corner.y) / pageSize}};
    }

    const TexturePage* page = nullptr;  // None gives plain colour.
    Box uv;                             // Texture coordinates of the picture's bottom left and top right.
};

// All that is known about a picture without its texture.
struct SpriteSheet {
    std::string name;
    Vec2 size{0.0f};
    // The nine-slice borders, in logical pixels: left and bottom, then right and top.
    Vec2 lowBorder{0.0f};
    Vec2 highBorder{0.0f};
    std::vector<Region> frames;

    // Frames wrap round, in both directions.
    const Region& Frame(int frame) const {
        const int count = static_cast<int>(frames.size());
        return frames[(frame % count + count) % count];
    }
};

}  // namespace morvane
