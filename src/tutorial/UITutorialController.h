#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Component.h"

namespace morvane {

class Button;
class Text;

// The menu tutorial's overlay: a dark panel, a hint, and a hand on the one button that is lifted above it.
class UITutorialController : public Component {
public:
    static constexpr std::size_t kSteps = 3;

    static inline Ref<UITutorialController> instance;

    Ref<SceneObject> panelDark;
    std::array<Ref<SceneObject>, kSteps> stepTutorialFirst;  // each holds a HintHand
    std::array<Ref<Text>, kSteps> txtFirst;

    // The button of each step: in the menu, on the map, in the level's panel.
    Ref<Button> btnFight3, btnLevel1, btnFightLevel1;

    // Takes the buttons from the screen that is present.
    void GetObjectTutorial();
    void ShowStep(std::size_t step, std::string_view hint);
    void Close();

    void OnCreate() override;
};

}  // namespace morvane
