/*
 * Holds a string and lays it out on demand, keeping the layout until the text, the style or the
 * object's box differs from what was laid out.
 */
#include "platform/widgets/Text.h"

#include <fmt/format.h>

#include "platform/render/Painter.h"
#include "platform/render/text/Utf8.h"
#include "platform/widgets/Rect.h"

namespace morvane {

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // Layout compares only style and box, so new text has to force a fresh layout this way.
    laidStyle_.reset();
}

void Text::SetOutsideText(std::string_view text, std::size_t mostLetters) {
    std::string bounded;
    for (; mostLetters > 0 && !text.empty(); --mostLetters) utf8::Append(bounded, utf8::Take(text));
    // Stays off for later SetText calls as well.
    style.tags = false;
    SetText(bounded);
}

void Text::SetNumber(long long number) {
    SetText(fmt::format_int(number).c_str());
}

const TextLayout& Text::Layout() const {
    const std::optional<Box> box = Rect::BoundsOf(Object());
    // `style` is public and the Rect may change without notice, so both are compared at each call.
    if (laidStyle_ != style || laidBox_ != box) {
        layout_.Set(text_, style, box);
        laidStyle_ = style;
        laidBox_ = box;
    }
    return layout_;
}

void Text::Draw(Painter& painter) const {
    // The colour is the letters' alone: tagged runs and the outline have their own.
    painter.Tint(kWhite, additive);
    Layout().Draw(painter, color);
}

}  // namespace morvane
