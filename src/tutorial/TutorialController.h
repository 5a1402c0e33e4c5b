#pragma once

#include <array>
#include <string_view>

#include "platform/scene/Component.h"

namespace morvane {

// Decides which guided tutorial is due, and steps through it. The screens that own the buttons raise the
// steps. Only the first-run tutorial has any: the other three wait for a stage that is never reached.
class TutorialController : public Component {
public:
    // Stored as 1 once the player has been led to the first battle.
    static constexpr std::string_view kFirstRunKey = "TutorialFirst";

    static inline Ref<TutorialController> instance;

    // Which tutorial is armed.
    bool isTutorialFirst = false;
    bool isTutorialBox = false;
    bool isTutorialLevel3 = false;
    bool isTutorialLevel4 = false;

    int stepFirst = 0;  // the next step of the first-run tutorial

    static bool FirstRunShowing() { return instance && instance->isTutorialFirst; }

    // Arms the tutorial that is due, if any.
    bool CheckTutorial();

    // The steps: the menu starts, the map starts, level 1 is opened, its fight button is pressed.
    void CheckTutorialFirst();
    // Where the booster, craft-upgrade and chest tutorials would step.
    void CheckTutorialLevel3() {}
    void CheckTutorialLevel4() {}
    void CheckTutorialOpenBox() {}

    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnStart() override;

private:
    using Hints = std::array<std::string_view, 3>;

    static constexpr int steptutorial = 1;  // the stage

    Hints hints_;
};

}  // namespace morvane
