/*
 * Finds a font for each letter among those installed, and gives its advance and its pixels.
 * Fontconfig sorts the fonts by preference once, at the first question; each is opened only when a
 * letter needs it, and the answer for a letter is remembered. The opened fonts are shared between
 * measuring and rasterising, so whoever uses one sets its size first.
 */
#include "platform/render/text/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/render/device/Sdl.h"

namespace morvane {
namespace {

constexpr std::string_view kWanted = "Roboto Condensed,WenQuanYi Micro Hei:bold";
// SDL_ttf measures in whole pixels, so measures are taken at a size where that hardly matters.
constexpr int kMeasuringSize = 1024;

class FontList {
public:
    // `found` tells a font that has the letter from one that merely stands in; `advance` is a
    // share of the font size.
    struct Letter {
        TTF_Font* font = nullptr;
        float advance = 0.0f;
        bool found = false;
    };

    FontList() : config_(FcInitLoadConfigAndFonts(), &FcConfigDestroy), sorted_(nullptr, &FcFontSetDestroy) {
        TTF_Init();
        // The parser needs a terminated string, which `kWanted` is, as it views a whole literal.
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kWanted.data()));
        FcConfigSubstitute(config_.get(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // Sorting expects the substitutions above to be done. FcTrue leaves out fonts that add no
        // letters to those before them.
        sorted_.reset(FcFontSort(config_.get(), pattern, FcTrue, nullptr, &result));
        FcPatternDestroy(pattern);
        // One empty slot for each sorted font, with matching indices; Open fills them.
        open_.resize(sorted_ ? sorted_->nfont : 0);
        if (open_.empty()) Log::Fault("no font is installed");
    }
    FontList(const FontList&) = delete;
    FontList& operator=(const FontList&) = delete;
    ~FontList() {
        // The fonts must be closed before TTF_Quit, and members would be destroyed only after this
        // body.
        open_.clear();
        TTF_Quit();
    }

    const Letter& Find(char32_t code) {
        // The entry is made before the search, so a letter that no font has is remembered as well.
        // References into the map survive later insertions.
        const auto [known, isNew] = letters_.try_emplace(code);
        Letter& letter = known->second;
        if (!isNew || open_.empty()) return letter;

        // A font that covers the letter but can't be opened leaves `font` null, and the search
        // goes on to the next.
        for (std::size_t i = 0; i < open_.size() && !letter.font; ++i) {
            if (Covers(i, code)) letter.font = Open(i);
        }
        letter.found = letter.font != nullptr;
        if (!letter.found) letter.font = Open(0);  // Its mark for an unknown letter stands in.
        // Rasterise may have left the font at another size.
        if (int advance = 0; letter.font && TTF_SetFontSize(letter.font, kMeasuringSize) == 0) {
            TTF_GlyphMetrics32(letter.font, code, nullptr, nullptr, nullptr, nullptr, &advance);
            // An advance of 512 at the measuring size is 0.5, so 10 pixels at a font size of 20.
            letter.advance = static_cast<float>(advance) / kMeasuringSize;
        }
        return letter;
    }

private:
    bool Covers(std::size_t index, char32_t code) const {
        FcCharSet* letters = nullptr;
        FcBool outline = FcFalse;  // A bitmap font can't be had at every size.
        FcPatternGetBool(sorted_->fonts[index], FC_OUTLINE, 0, &outline);
        // The order matters: `letters` is set only once the character set has been got.
        return outline &&
               FcPatternGetCharSet(sorted_->fonts[index], FC_CHARSET, 0, &letters) == FcResultMatch &&
               FcCharSetHasChar(letters, code);
    }

    TTF_Font* Open(std::size_t index) {
        FcChar8* file = nullptr;
        int face = 0;
        if (!open_[index] && FcPatternGetString(sorted_->fonts[index], FC_FILE, 0, &file) == FcResultMatch) {
            // One file can hold several faces; without an index the first is taken.
            FcPatternGetInteger(sorted_->fonts[index], FC_INDEX, 0, &face);
            open_[index].reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, face));
            if (open_[index]) TTF_SetFontHinting(open_[index].get(), TTF_HINTING_NONE);
        }
        return open_[index].get();
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_;
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> sorted_;
    std::vector<Sdl<TTF_Font>> open_;
    std::unordered_map<char32_t, Letter> letters_;
};

const FontList::Letter& Find(char32_t code) {
    // Built at the first call, so a run that never asks about a letter doesn't load the font
    // configuration.
    static FontList fonts;
    return fonts.Find(code);
}

}  // namespace

bool Fonts::Has(char32_t letter) {
    return Find(letter).found;
}

float Fonts::Advance(char32_t letter) {
    return Find(letter).advance;
}

GlyphShape Fonts::Rasterise(char32_t letter, int pixels) {
    TTF_Font* font = Find(letter).font;
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    // The size is set anew each time, since measuring and other sizes use the same font.
    if (!font || TTF_SetFontSize(font, pixels) != 0 ||
        TTF_GlyphMetrics32(font, letter, &left, &right, &bottom, &top, nullptr) != 0) {
        return {};
    }
    // A shaded glyph has one byte a pixel, its coverage. It comes in a cell as high as a line.
    const Sdl<SDL_Surface> cell(TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!cell) return {};
    // The cell's top is the ascent. With an ascent of 30 and a glyph top of 22, the picture starts
    // 8 rows down. A glyph that reaches left of the pen starts at column 0.
    const glm::ivec2 start(std::max(left, 0), std::max(TTF_FontAscent(font) - top, 0));
    const glm::ivec2 size =
        glm::min(glm::ivec2(right - left, top - bottom), glm::ivec2(cell->w, cell->h) - start);
    // A blank such as a space ends here, with an empty shape.
    if (size.x <= 0 || size.y <= 0) return {};

    GlyphShape shape{size, {left, top}};
    for (int y = 0; y < size.y; ++y) {
        // Copied row by row, because the surface's rows may be padded and the shape's are not.
        const std::uint8_t* row = RowOf(*cell, start.y + y) + start.x;
        shape.coverage.insert(shape.coverage.end(), row, row + size.x);
    }
    return shape;
}

}  // namespace morvane
