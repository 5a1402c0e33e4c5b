/*
 * Builds the interface's signs of a boss: a warning banner, and health bars that stack in a
 * column. The rack has to exist before the bars, which are added to it one by one. Each bar has
 * two animation states, a steady one and a blinking one, that act on its fill.
 */
#include "scenes/gameplay/enemies/BossSigns.h"

#include "enemies/bosses/WarningControl.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Rig.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/ProgressBar.h"
#include "ui/skin/Skin.h"

namespace morvane::scenes {

SceneObject& AddWarningBanner(SceneObject& layer) {
    SceneObject& banner = skin::Group(layer, "warningBanner", {0, 40});
    auto& warning = banner.Add<WarningControl>();
    warning.skeletonAnim = banner.Add<Rig>("banner_warning");
    warning.Anim1 = "enter";
    warning.Anim2 = "loop";
    skin::Label(banner, "title", "WARNING", {}, {.size = 44});
    return skin::Hidden(banner);
}

SceneObject& AddBossBarRack(SceneObject& layer) {
    return skin::Column(layer, "bossBars", {0, 308}, 0.0f);
}

SceneObject& AddBossBar(SceneObject& rack) {
    SceneObject& object = skin::Group(rack, "heathBar", {}, {330, 22});
    skin::Icon(object, "skull", "ui/skull", {-154, 0}, 26);
    Image& fill = skin::Bar(object, "bar", {12, 0}, {300, 18}, "ui/fill_red");

    auto& bar = object.Add<ProgressBar>();
    bar.fill = fill;
    bar.label = skin::Label(object, "percent", "100%", {12, 0}, {.size = 15});

    // Copies the handle, not the Image behind it. The tween has to stop before the alpha is set,
    // or it would go on fading the fill.
    const auto steady = [fill = bar.fill](SceneObject&) {
        tween::Stop(fill->Object());
        fill->SetAlpha(1.0f);
    };
    // This fade loops without an end of its own; the steady state is what stops it.
    const auto blinking = [fill = bar.fill](SceneObject&) {
        tween::FadeTo(*fill, 0.3f, {.time = 0.25f, .ease = Ease::InOutSine, .loop = tween::Loop::PingPong});
    };
    object.Add<Animator>().AddState("HealthBarBoss", steady).AddState("HealthBarBossLow", blinking);
    return skin::Hidden(object);
}

}  // namespace morvane::scenes
