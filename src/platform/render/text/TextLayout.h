#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Box.h"
#include "platform/render/text/TextStyle.h"

namespace morvane {

class Painter;

// A text broken into lines and placed. It is the same at every window size.
class TextLayout {
public:
    // Without a box the text is aligned about the origin, and neither wraps nor shrinks.
    void Set(std::string_view text, const TextStyle& style, const std::optional<Box>& box);

    // `color` is for the letters that no tag colours; its alpha is for all.
    void Draw(Painter& painter, Color color) const;

    Vec2 Size() const { return extent_; }
    Box Bounds() const { return {corner_, corner_ + extent_}; }
    float FontSize() const { return size_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // Where a next letter would start, on the baseline.
    Vec2 End() const { return end_; }
    bool Overflows() const { return overflows_; }

    // The letters as they read, without tags.
    std::string Plain() const;
    // Those that no installed font has.
    std::string MissingGlyphs() const;

private:
    struct Letter {
        char32_t code;
        float advance;  // In sizes.
        std::optional<Color> color;
        Vec2 pen{0.0f};
    };
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;  // In sizes.
    };

    void Parse(std::string_view text);
    // Returns false if it had to split a word.
    bool BreakLines(float widest);
    void Fit(const std::optional<Box>& box);
    void Arrange(const Box& box);

    TextStyle style_;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    float size_ = 0.0f;
    Vec2 extent_{0.0f};
    Vec2 corner_{0.0f};  // The bottom left.
    Vec2 end_{0.0f};
    bool overflows_ = false;
};

}  // namespace morvane
