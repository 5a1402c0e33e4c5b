/*
 * Puts the loading screen together: an animated emblem with a spark circling it, a progress text
 * and a card for tips. LoadingScreen gets the animator and both texts to drive; the remaining
 * parts run without it. Setting "isLoadCompleted" on that animator moves the emblem from its loop
 * to "done", which no transition leaves.
 */
#include "scenes/loading/LoadingScene.h"

#include "menus/LoadingScreen.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "ui/effects/EffLoops.h"
#include "ui/effects/EffPaths.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {
namespace {

constexpr Vec2 kEmblemAt{0, 90};
constexpr float kSparkRadius = 96;
// At 160 degrees a second, a round takes 360 / 160 = 2.25 seconds.
constexpr float kSparkDegreesPerSecond = -160;

}  // namespace

void BuildLoading(SceneObject& root) {
    auto& loading = root.AddChild("LoadingScreen").Add<LoadingScreen>();
    SceneObject& canvas = skin::Canvas(root, "canvasLoad");
    skin::Backdrop(canvas, "space/backdrop");
    skin::Ambience(canvas, "star_stream");

    SceneObject& emblem = canvas.AddChild("spineLoading", kEmblemAt);
    emblem.Add<Rig>("loading", "loop");
    loading.anim = emblem.Add<Animator>()
                       .AddState("loading")
                       .AddState("done", [](SceneObject& object) { object.Get<Rig>().Play("done"); })
                       .AddTransition({.from = "loading", .to = "done", .ifSet = "isLoadCompleted"});
    // A spark circles the emblem, against the turn of its ring.
    auto& spark = skin::Icon(canvas, "spark", "ui/sparkle", {}, 30).Object().Add<EffCircleMove>();
    // The spark hangs on the canvas, not on the emblem, so it needs the emblem's own position as
    // its centre.
    spark.mPosCenter = kEmblemAt;
    spark.mRadius = kSparkRadius;
    spark.mAngleSpeed = kSparkDegreesPerSecond;

    loading.progress = skin::Label(canvas, "progress", "", {0, -20}, {.size = 30, .color = skin::kCyan});
    loading.progress->Object().Add<EffTwinkText>().aMin = 0.6f;

    SceneObject& card = skin::Panel(canvas, "tipCard", {0, -240}, {430, 124});
    skin::Label(skin::Picture(card, "tag", "ui/title_bar", {0, 62}, {140, 38}).Object(), "caption", "TIP");
    loading.tip = skin::Label(card, "tip", "", {0, -6}, {.width = 384, .lines = 3});
}

}  // namespace morvane::scenes
