#include "platform/render/text/TextLayout.h"

#include <array>
#include <limits>

#include "platform/render/Painter.h"
#include "platform/render/text/Fonts.h"
#include "platform/render/text/GlyphCache.h"
#include "platform/render/text/Utf8.h"

namespace morvane {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 10> kColorNames{{
    {"white", 0xffffff},
    {"black", 0x000000},
    {"grey", 0x9aa4b8},
    {"red", 0xff4d4d},
    {"orange", 0xffab1f},
    {"yellow", 0xffe14d},
    {"green", 0x5ce65c},
    {"lime", 0x80ff40},
    {"cyan", 0x7ff3ff},
    {"blue", 0x3d8bff},
}};

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kTolerance = 0.5f;  // Logical pixels by which a text may exceed its box.
// Small glyphs are drawn twice as fine as the output, so that they look alike at every fraction of a pixel.
constexpr float kOversampleBelow = 40.0f;
constexpr float kLargestGlyph = 256.0f;

// Removes an opening tag from the front of `text`, if there is one.
std::optional<Color> TakeOpenTag(std::string_view& text) {
    if (!text.starts_with(kOpenTag)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view value = text.substr(kOpenTag.size(), end - kOpenTag.size());
    std::optional<Color> color = Color::Parse(value);
    for (const auto& [name, rgb] : kColorNames) {
        if (name == value) color = Color::Rgb(rgb);
    }
    if (color) text.remove_prefix(end + 1);
    return color;
}

// Chinese and Japanese have no spaces, and break between any two letters but before their punctuation.
bool BreaksBefore(char32_t letter) {
    return letter >= 0x3040 && letter <= 0x9fff;
}

// 0 at the left or the top, 1 at the right or the bottom.
template <class Alignment>
float Share(Alignment alignment) {
    return static_cast<float>(alignment) / 2.0f;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const std::optional<Box>& box) {
    style_ = style;
    Parse(text);
    Fit(box);
    Arrange(box.value_or(Box{}));
}

void TextLayout::Parse(std::string_view text) {
    letters_.clear();
    std::vector<Color> open;
    while (!text.empty()) {
        if (const auto color = style_.tags ? TakeOpenTag(text) : std::nullopt) {
            open.push_back(*color);
        } else if (!open.empty() && text.starts_with(kCloseTag)) {
            open.pop_back();
            text.remove_prefix(kCloseTag.size());
        } else if (char32_t code = utf8::Take(text); code >= ' ' || code == '\n' || code == '\t') {
            if (code == '\t') code = ' ';
            letters_.push_back({code, code == '\n' ? 0.0f : Fonts::Advance(code)});
            if (!open.empty()) letters_.back().color = open.back();
        }
    }
}

bool TextLayout::BreakLines(float widest) {
    lines_.clear();
    bool wholeWords = true;
    Line line{0, 0, 0.0f};
    std::optional<Line> atBreak;  // The line as it would be if it ended at the last chance.
    const auto finish = [&](const Line& done, std::size_t next) {
        lines_.push_back(done);
        line = {next, next, 0.0f};
        atBreak.reset();
    };
    while (line.end < letters_.size()) {
        const Letter& letter = letters_[line.end];
        const bool started = line.end > line.begin;
        if (started && (letter.code == ' ' || BreaksBefore(letter.code))) atBreak = line;

        if (letter.code == '\n') {
            finish(line, line.end + 1);
        } else if (started && line.width + letter.advance > widest) {
            wholeWords &= atBreak.has_value();
            const Line done = atBreak.value_or(line);
            finish(done, done.end + (letters_[done.end].code == ' ' ? 1 : 0));
        } else {
            line.width += letter.advance;
            ++line.end;
        }
    }
    lines_.push_back(line);
    return wholeWords;
}

void TextLayout::Fit(const std::optional<Box>& box) {
    const Vec2 room = box ? box->Size() + kTolerance : Vec2(kUnbounded);
    const float smallest = std::max(style_.size * style_.shrinkLimit, 1.0f);
    for (size_ = std::max(style_.size, 1.0f);; size_ = std::max(size_ - 1.0f, smallest)) {
        const bool wholeWords = BreakLines(style_.wrap ? room.x / size_ : kUnbounded);
        const float width = std::ranges::max(lines_, {}, &Line::width).width;
        extent_ = Vec2(width, 1.0f + static_cast<float>(lines_.size() - 1) * style_.lineHeight) * size_;
        overflows_ = !letters_.empty() && (extent_.x > room.x || extent_.y > room.y);
        if ((wholeWords && !overflows_) || size_ <= smallest) return;
    }
}

void TextLayout::Arrange(const Box& box) {
    corner_ =
        box.min + (box.Size() - extent_) * Vec2(Share(style_.align), 1.0f - Share(style_.verticalAlign));
    // Capitals are centred in their line, which is what looks centred on a button.
    float baseline = Bounds().max.y - size_ * (1.0f + Fonts::kCapHeight) / 2.0f;
    for (const Line& line : lines_) {
        end_ = {box.min.x + (box.Size().x - line.width * size_) * Share(style_.align), std::round(baseline)};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            letters_[i].pen = end_;
            end_.x += letters_[i].advance * size_;
        }
        baseline -= size_ * style_.lineHeight;
    }
}

void TextLayout::Draw(Painter& painter, Color color) const {
    // The object's scale counts in octaves, so that an animated one needs few sizes.
    const float octave = std::exp2(std::round(std::log2(std::clamp(painter.Scale(), 0.5f, 4.0f))));
    const float shown = size_ * painter.Density() * octave;
    const float pixels = std::ceil(std::min(shown < kOversampleBelow ? shown * 2.0f : shown, kLargestGlyph));
    const float pixel = size_ / pixels;

    const auto drawAll = [&](float spread, const auto& colorOf) {
        for (const Letter& letter : letters_) {
            if (letter.code <= ' ') continue;
            const auto& [region, box] =
                GlyphCache::Shared().Get(letter.code, static_cast<int>(pixels), spread);
            painter.Quad(region, {letter.pen + box.min * pixel, letter.pen + box.max * pixel},
                         colorOf(letter));
        }
    };
    const auto fill = [&](const Letter& letter) {
        return letter.color ? *letter.color * kWhite.WithAlpha(color.a) : color;
    };
    if (style_.outline > 0.0f) {
        // The outline lies behind the whole letter, so it fades faster, lest it darken a fading text.
        drawAll(style_.outline / pixel, [&](const Letter& letter) {
            const float alpha = fill(letter).a;
            return style_.outlineColor * kWhite.WithAlpha(alpha * alpha);
        });
    }
    drawAll(0.0f, fill);
}

std::string TextLayout::Plain() const {
    std::string plain;
    for (const Letter& letter : letters_) utf8::Append(plain, letter.code);
    return plain;
}

std::string TextLayout::MissingGlyphs() const {
    std::string missing;
    for (const Letter& letter : letters_) {
        if (letter.code != '\n' && !Fonts::Has(letter.code)) utf8::Append(missing, letter.code);
    }
    return missing;
}

}  // namespace morvane
