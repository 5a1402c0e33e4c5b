/*
 * Packs the frames of sprite pictures into page images and writes them out with a text index of
 * where each frame lies. The constructor does the whole layout: it makes one cell for each frame
 * and has FillPage give the cells a page and a place. Write then paints and saves the pages and
 * calls WriteIndex. Both depend on the order kept in cells_: by source, and by frame within a
 * source.
 */
#include "Atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace morvane::atlas {
namespace {

// A target, not a limit: a larger cell makes its page larger.
constexpr int kPageSide = 2048;
// Edge pixels are repeated into the padding and cells start on a grid, so that filtering never reads a
// neighbour, even from a page shrunk to a quarter.
constexpr int kPadding = 2;
constexpr int kGrid = 4;
// A picture larger than this gets a page of its own, to take up memory only while it is shown.
constexpr int kSharedPixels = 720 * 720;
// Packing is never perfect; a little spare width keeps a page near to square.
constexpr double kSlack = 1.08;

// Adds the padding on both sides and rounds up to the grid: 100 becomes 104, and 101 becomes 108.
// With all sizes multiples of 4, cells packed side by side from zero also begin on the grid.
int Padded(int pixels) {
    return (pixels + 2 * kPadding + kGrid - 1) / kGrid * kGrid;
}

}  // namespace

Atlas::Atlas(std::string name, std::vector<SpriteSource> sources)
    : name_(std::move(name)), sources_(std::move(sources)) {
    std::vector<int> shared;
    for (int index = 0; index < std::ssize(sources_); ++index) {
        const SpriteSource& source = sources_[index];
        // Measured by the single frame, not the whole strip. Exactly 518400 pixels still share a
        // page; tiles never do.
        const bool alone = source.tile || source.PixelWidth() * source.PixelHeight() > kSharedPixels;
        for (int frame = 0; frame < source.frames; ++frame) {
            const int cell = static_cast<int>(cells_.size());
            cells_.push_back({index, frame, Padded(source.PixelWidth()), Padded(source.PixelHeight())});
            if (alone) {
                // The result can be dropped, because a page grows to fit a lone cell and nothing
                // is left over.
                FillPage({cell});
            } else {
                shared.push_back(cell);
            }
        }
    }
    while (!shared.empty()) shared = FillPage(shared);
}

// Opens one page, places what fits and returns the indexes of the rest. The area offered is at
// least as wide as the widest cell and as tall as the tallest, so every call places something and
// the constructor's loop comes to an end.
std::vector<int> Atlas::FillPage(const std::vector<int>& waiting) {
    std::vector<stbrp_rect> rects;
    double area = 0;
    int widest = 0;
    int tallest = 0;
    for (const int index : waiting) {
        const Cell& cell = cells_[index];
        rects.push_back({.id = index, .w = cell.width, .h = cell.height, .x = 0, .y = 0, .was_packed = 0});
        area += cell.width * cell.height;
        widest = std::max(widest, cell.width);
        tallest = std::max(tallest, cell.height);
    }
    // An area of 1000000 gives a width of 1080. The page side caps that figure, but a cell 3000
    // wide still gets 3000.
    const int width = std::max(widest, std::min(kPageSide, static_cast<int>(std::sqrt(area) * kSlack)));
    // With as many nodes as the page is wide, the packer need not round widths up. They must live
    // until the packing is done, since the context points to them.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, std::max(tallest, kPageSide), nodes.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Page page;
    std::vector<int> left;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) {
            left.push_back(rect.id);
            continue;
        }
        Cell& cell = cells_[rect.id];
        // The page is added only after the loop, so the present size is the number it will have.
        cell.page = static_cast<int>(pages_.size());
        cell.x = rect.x;
        cell.y = rect.y;
        // Trims the page to the far edges of its cells instead of saving the full height offered.
        page = {std::max(page.width, rect.x + rect.w), std::max(page.height, rect.y + rect.h)};
    }
    pages_.push_back(page);
    return left;
}

void Atlas::Paint(const Cell& cell, const Bitmap& from, Bitmap& page) const {
    const SpriteSource& source = sources_[cell.source];
    const int width = source.PixelWidth();
    const int height = source.PixelHeight();
    // A tile's padding shows its opposite edge, so that repeats meet without a seam.
    const auto inside = [&](int at, int size) {
        // Adding whole sizes first keeps the remainder from going negative. For a size of 100, a
        // tile maps -1 to 99 and 100 to 0, where other pictures map them to 0 and 99.
        return source.tile ? (at + kPadding * size) % size : std::clamp(at, 0, size - 1);
    };
    // Covers the whole cell, including what the grid added. Frames lie side by side in the bitmap,
    // and each coordinate is confined to its own frame, so padding never shows the next one.
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            page.At(cell.x + x, cell.y + y) =
                from.At(cell.frame * width + inside(x - kPadding, width), inside(y - kPadding, height));
        }
    }
}

std::string Atlas::PageFile(int page) const {
    return name_ + '.' + std::to_string(page) + ".png";
}

// The bitmaps must be in the order of the sources, since a cell finds its picture by the source's
// index.
void Atlas::Write(const std::vector<Bitmap>& bitmaps, const std::filesystem::path& folder) const {
    int page = 0;
    for (; page < std::ssize(pages_); ++page) {
        Bitmap pixels(pages_[page].width, pages_[page].height);
        for (const Cell& cell : cells_) {
            if (cell.page == page) Paint(cell, bitmaps[cell.source], pixels);
        }
        pixels.Save(folder / PageFile(page));
    }
    while (std::filesystem::remove(folder / PageFile(page))) ++page;  // Left by a larger, earlier atlas.
    WriteIndex(folder / (name_ + ".index"));
}

void Atlas::WriteIndex(const std::filesystem::path& file) const {
    std::ofstream index(file);
    for (int page = 0; page < std::ssize(pages_); ++page) {
        index << "page " << PageFile(page) << ' ' << pages_[page].width << ' ' << pages_[page].height << '\n';
    }
    for (const Cell& cell : cells_) {
        const SpriteSource& source = sources_[cell.source];
        // A sprite takes one line: its first frame writes the name and sizes, each frame adds a
        // page and place, and the last ends the line. A single frame does all three.
        if (cell.frame == 0) {
            index << "sprite " << name_ << '/' << source.path.stem().string() << ' ' << source.width << ' '
                  << source.height;
            for (const float border : source.slice) index << ' ' << border;
            index << ' ' << source.PixelWidth() << ' ' << source.PixelHeight() << ' ' << source.frames;
        }
        // Gives the corner of the picture itself, inside the padding.
        index << ' ' << cell.page << ' ' << cell.x + kPadding << ' ' << cell.y + kPadding;
        if (cell.frame == source.frames - 1) index << '\n';
    }
    // A stream that failed to open or to write stays failed, so one check at the end covers the
    // whole index.
    if (!index.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace morvane::atlas
