#pragma once

#include <string>
#include <string_view>

#include "platform/base/Signal.h"
#include "platform/widgets/Control.h"

namespace morvane {

class Text;

// One line that the player types. A press gives it the keyboard; Enter or a press elsewhere ends that.
class InputField : public Control {
public:
    Signal<const std::string&> changed;
    Signal<const std::string&> editEnded;

    int maxLength = 32;  // In letters; limits typing only.

    const std::string& GetText() const { return value_; }
    void SetText(std::string_view text);

    // `label` shows what was typed, and `placeholder` is active while that is nothing.
    void SetParts(Text& label, Ref<SceneObject> placeholder = nullptr);

    void Focus();
    void Unfocus();
    // The field that has the keyboard, if any.
    static InputField* Focused();

protected:
    void OnUpdate() override;
    void OnDisable() override { Unfocus(); }
    void OnPress(Vec2) override { Focus(); }

private:
    class Caret;

    void ShowValue();

    std::string value_;
    Ref<Text> label_;
    Ref<SceneObject> placeholder_;
};

}  // namespace morvane
