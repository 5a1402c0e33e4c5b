/*
 * Rasterises letters on demand and packs them in rows onto square texture pages. Get looks a glyph
 * up by letter, size and thickening; on a miss it sends the shape, through Thicken if it is an
 * outline, to Store. Store writes at a cursor that carries over between calls. Tidy drops glyphs
 * and pages together, so a reference from Get holds only until then.
 */
#include "platform/render/text/GlyphCache.h"

#include "platform/render/text/Fonts.h"

namespace morvane {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMargin = 1;            // Clear pixels around a glyph, for its edge to fade into.
constexpr float kSpreadSteps = 2.0f;  // To a pixel.

// Sweeps a disc over the shape.
GlyphShape Thicken(const GlyphShape& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphShape thick{shape.size + 2 * reach, shape.corner + glm::ivec2(-reach, reach)};
    thick.coverage.resize(static_cast<std::size_t>(thick.size.x) * thick.size.y);
    for (int down = 0; down <= 2 * reach; ++down) {
        for (int across = 0; across <= 2 * reach; ++across) {
            const float distance = glm::length(Vec2(across - reach, down - reach));
            // With a radius of 1.5, an offset 2 pixels away weighs 128, so a coverage of 200
            // counts there as 100. Offsets of 2.5 pixels or more are skipped.
            const int weight = static_cast<int>(Lerp(0.0f, 256.0f, radius + 1.0f - distance));
            for (int y = 0; weight > 0 && y < shape.size.y; ++y) {
                const auto from = shape.coverage.begin() + std::ptrdiff_t{y} * shape.size.x;
                const auto to = thick.coverage.begin() + std::ptrdiff_t{y + down} * thick.size.x + across;
                // Keeps the highest value instead of a sum, so overlapping copies don't pile up.
                std::transform(from, from + shape.size.x, to, to, [weight](int coverage, int best) {
                    return std::max(best, coverage * weight / 256);
                });
            }
        }
    }
    return thick;
}

}  // namespace

GlyphCache& GlyphCache::Shared() {
    static GlyphCache cache;
    return cache;
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t letter, int pixels, float spread) {
    // Half-pixel steps let close spreads share a glyph: 1.3 becomes 3 steps, or 1.5 pixels. Below
    // 0.25 the letter stays plain.
    const int steps = static_cast<int>(std::lround(spread * kSpreadSteps));
    // The empty entry goes in first, so a letter without coverage is rasterised once and then
    // found.
    const auto [known, isNew] = glyphs_.try_emplace({letter, pixels, steps});
    if (isNew) {
        const GlyphShape shape = Fonts::Rasterise(letter, pixels);
        if (!shape.coverage.empty()) {
            known->second =
                Store(steps > 0 ? Thicken(shape, static_cast<float>(steps) / kSpreadSteps) : shape);
        }
    }
    return known->second;
}

void GlyphCache::Tidy() {
    // A screen that needs several pages by itself gets them, or it would be redrawn every frame.
    if (justCleared_) pageLimit_ = std::max(pageLimit_, pages_.size());
    // From a limit of 1, three pages are cleared. If the next call finds three again, the limit
    // becomes 3 and they stay.
    justCleared_ = pages_.size() > pageLimit_;
    if (!justCleared_) return;
    glyphs_.clear();
    pages_.clear();
}

GlyphCache::Glyph GlyphCache::Store(const GlyphShape& shape) {
    const glm::ivec2 size = shape.size + 2 * kMargin;
    if (size.x > kPageSide || size.y > kPageSide) return {};
    if (cursor_.x + size.x > kPageSide) {
        cursor_ = {0, cursor_.y + rowHeight_};
        rowHeight_ = 0;
    }
    // This also restarts the cursor after Tidy has emptied the pages.
    if (pages_.empty() || cursor_.y + size.y > kPageSide) {
        TexturePage& fresh = pages_.emplace_back(kPageSide, kPageSide);
        fresh.pixels.resize(fresh.Bytes());
        cursor_ = {0, 0};
        rowHeight_ = 0;
    }

    TexturePage& page = pages_.back();
    auto coverage = shape.coverage.begin();
    for (int y = 0; y < shape.size.y; ++y) {
        auto out = page.pixels.begin() +
                   std::ptrdiff_t{4} * ((cursor_.y + kMargin + y) * kPageSide + cursor_.x + kMargin);
        for (int x = 0; x < shape.size.x; ++x) out = std::fill_n(out, 4, *coverage++);
    }
    ++page.revision;

    // The box takes in the margin: a 10 by 12 shape with its corner at (1, 9) starts at (0, -4).
    const Vec2 bottomLeft(shape.corner.x - kMargin, shape.corner.y + kMargin - size.y);
    const Glyph glyph{Region::Of(page, cursor_, size), {bottomLeft, bottomLeft + Vec2(size)}};
    cursor_.x += size.x;
    rowHeight_ = std::max(rowHeight_, size.y);
    return glyph;
}

}  // namespace morvane
