#include "scenes/loading/LoadingScene.h"

#include "menus/LoadingScreen.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "ui/effects/EffLoops.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {

void BuildLoading(SceneObject& root) {
    auto& loading = root.AddChild("LoadingScreen").Add<LoadingScreen>();
    SceneObject& canvas = skin::Canvas(root, "canvasLoad");
    skin::Backdrop(canvas, "space/backdrop");
    skin::Ambience(canvas, "star_stream");

    SceneObject& emblem = canvas.AddChild("spineLoading", {0, 90});
    emblem.Add<Rig>("loading", "loop");
    loading.anim = emblem.Add<Animator>()
                       .AddState("loading")
                       .AddState("done", [](SceneObject& object) { object.Get<Rig>().Play("done"); })
                       .AddTransition({.from = "loading", .to = "done", .ifSet = "isLoadCompleted"});
    loading.progress = skin::Label(canvas, "progress", "", {0, -20}, {.size = 30, .color = skin::kCyan});
    loading.progress->Object().Add<EffTwinkText>().aMin = 0.6f;

    SceneObject& card = skin::Panel(canvas, "tipCard", {0, -240}, {430, 124});
    skin::Label(skin::Picture(card, "tag", "ui/title_bar", {0, 62}, {140, 38}).Object(), "caption", "TIP");
    loading.tip = skin::Label(card, "tip", "", {0, -6}, {.width = 384, .lines = 3});
}

}  // namespace morvane::scenes
