/*
 * Builds the menu's tutorial: a controller for its state, and an overlay canvas with a dark panel
 * and one hidden panel for each step. A step has a tapping hand and the officer's speech box, laid
 * out from kLayouts. The speech boxes start empty, and their texts are handed to
 * UITutorialController.
 */
#include "scenes/tutorial/MenuTutorial.h"

#include <fmt/core.h>

#include "platform/outside/Device.h"
#include "platform/widgets/Canvas.h"
#include "scenes/tutorial/Guide.h"
#include "tutorial/HintHand.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialController.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr int kOverlayOrder = 5;
constexpr float kShade = 0.68f;

struct StepLayout {
    Vec2 fingertip;  // from the centre of the step's button
    float guideY;
    int lines;
    float footer = 0.0f;
};

// In step order. The first step alone has a footer, which is also what gives it the prompt.
constexpr std::array<StepLayout, UITutorialController::kSteps> kLayouts{{
    {{72, -14}, -110, 4, 26},
    {{16, -14}, -70, 3},
    {{72, -10}, -210, 2},
}};

// The greeting alone doesn't say how to go on.
void AddPrompt(SceneObject& box) {
    // The first box is 27 * 4 + 44 + 26 = 178 high, so its foot is at -89 and the prompt stands 33
    // above that.
    skin::Label(box, "prompt", Device::IsVietnamese() ? "Nhấn FIGHT để tiếp tục." : "Tap FIGHT to continue.",
                {0, -56}, {.size = 22, .color = skin::kAmber});
}

}  // namespace

void AddMenuTutorial(SceneObject& root) {
    root.AddChild("TutorialController").Add<TutorialController>();

    SceneObject& canvas = skin::Canvas(root, "UITutorialController", SortingLayer::Default, kOverlayOrder);
    auto& overlay = canvas.Add<UITutorialController>();
    overlay.panelDark = skin::Hidden(
        skin::Group(canvas, "panelDark", {}, kScreenSize).Add<Image>(Sprite(), skin::kDim.WithAlpha(kShade)));

    for (std::size_t step = 0; const StepLayout& layout : kLayouts) {
        // Above the lifted button too.
        SceneObject& panel = skin::Group(canvas, fmt::format("stepTutorialFirst{}", step));
        // A canvas of its own lets the panel sort on the Tutorial layer, while the dark panel
        // stays with the overlay on the Default layer.
        panel.Add<Canvas>(SortingLayer::Tutorial, kOverlayOrder);
        AddHand(panel, "tapHand", "tap").Add<HintHand>().offset = layout.fingertip;

        const GuideParts guide = AddGuide(panel, layout.guideY, "", layout.lines, layout.footer);
        if (layout.footer > 0.0f) AddPrompt(guide.box);
        overlay.txtFirst[step] = guide.words;
        // The step advances here, in its last use. Advancing it any earlier would put a step's
        // text and panel at different indices.
        overlay.stepTutorialFirst[step++] = skin::Hidden(panel);
    }
}

}  // namespace morvane::scenes
