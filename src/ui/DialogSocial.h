#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace morvane {

class Text;

// The toast: a banner that slides in and is gone three seconds after it was last asked for.
class DialogSocial final : public Component {
public:
    static inline Ref<DialogSocial> instance;

    Ref<SceneObject> target;  // Where the banner slides to; a sibling of it.
    Ref<SceneObject> bgDialog;
    Ref<Text> txtDialog;

    void ShowDialog(std::string_view notice);
    void SetDefaultPos();

    void OnCreate() override;

private:
    void Disappear();

    Vec2 positionTxt{0.0f};
    TaskHandle disappearTxt;
};

}  // namespace morvane
