/*
 * Lets one field at a time take typed text, with `focused` naming the field that has the keyboard.
 * Each update edits a copy of the value and passes it to SetText, which refreshes the label and
 * placeholder and then raises `changed`. Losing focus for whatever reason goes through Unfocus,
 * which raises `editEnded`.
 */
#include "platform/widgets/InputField.h"

#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/text/Utf8.h"
#include "platform/widgets/Text.h"

namespace morvane {
namespace {

constexpr int kBlinkFrames = 32;
constexpr float kCaretWidth = 2.0f;
// From the baseline, in font sizes.
constexpr float kCaretBottom = -0.15f;
constexpr float kCaretTop = 0.85f;

Ref<InputField> focused;

}  // namespace

// Blinks after the label's last letter.
class InputField::Caret : public Drawable {
public:
    explicit Caret(InputField& field) : field_(field) {}

private:
    void Draw(Painter& painter) const override {
        // Shown for 32 frames and hidden for the next 32: frame 40 gives 40 / 32 = 1, which is
        // odd, so nothing is drawn.
        if (!focused || focused != field_ || Time::Frame() / kBlinkFrames % 2 != 0) return;
        const Text& label = *field_->label_;
        const Vec2 end = label.Layout().End();
        const float size = label.Layout().FontSize();
        painter.Fill({end + Vec2(0.0f, kCaretBottom * size), end + Vec2(kCaretWidth, kCaretTop * size)},
                     label.color);
    }

    Ref<InputField> field_;
};

void InputField::SetText(std::string_view text) {
    if (text == value_) return;
    value_ = text;
    ShowValue();
    changed.Emit(value_);
}

void InputField::SetParts(Text& label, Ref<SceneObject> placeholder) {
    label.style.tags = false;
    label.style.wrap = false;
    label.Object().Add<Caret>(*this);
    label_ = label;
    placeholder_ = placeholder;
    ShowValue();
}

void InputField::Focus() {
    // The old field ends its edit before this one takes over, so its `editEnded` comes first.
    // Focusing the same field again raises nothing.
    if (focused && focused != this) focused->Unfocus();
    focused = this;
}

void InputField::Unfocus() {
    if (focused != this) return;
    // Cleared before the signal, so a handler that calls Unfocus again doesn't raise it twice.
    focused = nullptr;
    editEnded.Emit(value_);
}

InputField* InputField::Focused() {
    return focused.Get();
}

void InputField::OnUpdate() {
    if (focused != this) return;
    std::string edited = value_;
    if (Input::KeyDown(Key::Backspace)) utf8::DropLast(edited);
    // `maxLength` is checked before each letter, so a longer value given through SetText stays
    // whole but can't grow by typing. Control characters are taken from the input and dropped.
    for (std::string_view typed = Input::TypedText(); !typed.empty() && utf8::Length(edited) < maxLength;) {
        if (const char32_t letter = utf8::Take(typed); letter >= ' ') utf8::Append(edited, letter);
    }
    SetText(edited);
    // Comes after SetText, so that `editEnded` carries the letters typed in this same frame.
    if (Input::KeyDown(Key::Enter) || !interactable) Unfocus();
}

void InputField::ShowValue() {
    if (label_) label_->SetText(value_);
    if (placeholder_) placeholder_->SetActive(value_.empty());
}

}  // namespace morvane
