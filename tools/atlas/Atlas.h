#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "SpriteSource.h"

namespace morvane::atlas {

// One folder of sprites laid out on texture pages.
//
// The index that it writes has a line for each page and then one for each sprite:
//   page FILE WIDTH HEIGHT
//   sprite NAME WIDTH HEIGHT LEFT TOP RIGHT BOTTOM PIXEL_WIDTH PIXEL_HEIGHT FRAMES {PAGE X Y}...
class Atlas {
public:
    Atlas(std::string name, std::vector<SpriteSource> sources);

    // Writes `<name>.index` and `<name>.<page>.png`. `bitmaps` are the sources' pixels, in their order.
    void Write(const std::vector<Bitmap>& bitmaps, const std::filesystem::path& folder) const;

private:
    // One frame of one sprite, with its padding.
    struct Cell {
        int source = 0;
        int frame = 0;
        int width = 0;
        int height = 0;
        int page = 0;
        int x = 0;
        int y = 0;
    };
    struct Page {
        int width = 0;
        int height = 0;
    };

    // Fills a new page and returns the cells that didn't fit.
    std::vector<int> FillPage(const std::vector<int>& waiting);
    void Paint(const Cell& cell, const Bitmap& from, Bitmap& page) const;
    std::string PageFile(int page) const;
    void WriteIndex(const std::filesystem::path& file) const;

    std::string name_;
    std::vector<SpriteSource> sources_;
    std::vector<Cell> cells_;
    std::vector<Page> pages_;
};

}  // namespace morvane::atlas
