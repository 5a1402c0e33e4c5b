#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "platform/render/SpriteSheet.h"

namespace morvane {

struct GlyphShape;

// Letters drawn at the sizes in use, packed in rows on texture pages.
class GlyphCache {
public:
    struct Glyph {
        Region region;
        Box box;  // From the pen, in the glyph's pixels; empty for a space.
    };

    static GlyphCache& Shared();

    // `spread` thickens the letter by so many pixels, to be drawn behind it as its outline.
    const Glyph& Get(char32_t letter, int pixels, float spread);

    // Starts afresh if sizes that are no longer used have piled up. Call it between frames.
    void Tidy();

private:
    Glyph Store(const GlyphShape& shape);

    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
    std::deque<TexturePage> pages_;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
    std::size_t pageLimit_ = 1;
    bool justCleared_ = false;
};

}  // namespace morvane
