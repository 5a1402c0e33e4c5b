#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Drawable.h"
#include "platform/render/text/TextLayout.h"

namespace morvane {

// UTF-8 text, wrapped and shrunk to fit its object's Rect. Without a Rect it is aligned about the
// object's origin, which suits the world. It never stops a press.
//
//     Text& title = object.Add<Text>("PAUSE", TextStyle{.size = 32, .outline = 2});
class Text : public Drawable {
public:
    explicit Text(std::string_view text = {}, const TextStyle& textStyle = {})
        : style(textStyle), text_(text) {}

    TextStyle style;

    void SetText(std::string_view text);
    // For what a player or a peer wrote: never read as tags, and cut off after that many letters.
    void SetOutsideText(std::string_view text, std::size_t mostLetters);
    void SetNumber(long long number);
    // As it was set, tags included.
    const std::string& GetText() const { return text_; }

    // Its size, its plain letters, whether it overflows, its missing glyphs.
    const TextLayout& Layout() const;

protected:
    void Draw(Painter& painter) const override;

private:
    std::string text_;

    // Text is set only when someone looks.
    mutable TextLayout layout_;
    mutable std::optional<TextStyle> laidStyle_;
    mutable std::optional<Box> laidBox_;
};

}  // namespace morvane
