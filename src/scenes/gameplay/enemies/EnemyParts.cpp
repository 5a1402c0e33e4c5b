/*
 * Small builders that the enemy and boss code combines. Each adds a child or a component to the
 * object it is given, and most return the piece that the caller goes on to adjust. The bar and the
 * danger line are made from the simpler AddPicture.
 */
#include "scenes/gameplay/enemies/EnemyParts.h"

#include <utility>

#include "battle/BattleLayers.h"
#include "enemies/damage/HealthBar.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace morvane::scenes {

SceneObject& AddSwitchedOff(SceneObject& parent, std::string name, Vec2 at) {
    SceneObject& object = parent.AddChild(std::move(name), at);
    object.SetActive(false);
    return object;
}

SceneObject& AddPicture(SceneObject& parent, std::string name, Sprite sprite, int order, Vec2 at) {
    SceneObject& object = parent.AddChild(std::move(name), at);
    object.Add<SpriteRenderer>(sprite, order);
    return object;
}

Rig& ShowRig(SceneObject& object, std::string_view rig, std::string_view animation, int order) {
    Rig& shown = object.Add<Rig>(rig, animation);
    shown.order = order;
    return shown;
}

void MakeRoundTarget(SceneObject& object, std::string_view tag, float radius) {
    object.SetTag(tag);
    object.Add<CircleCollider>(layer::kGamePlay, radius);
}

// Returns the collider so that a boss can keep hold of it, as boss 4 does.
Collider& MakeBoxTarget(SceneObject& object, std::string_view tag, Vec2 size, Vec2 offset) {
    object.SetTag(tag);
    Collider& box = object.Add<BoxCollider>(layer::kGamePlay, size);
    box.offset = offset;
    return box;
}

SceneObject& AddBarFill(SceneObject& owner, float height) {
    const Sprite fill("enemies/bar_fill");
    // The pivot goes to the left end and the fill is moved back by the same amount, so a full bar
    // is centred. With a fill 60 pixels wide, it spans -30 to 30; scaling the pivot to 0.5 leaves
    // -30 to 0.
    const Vec2 halfWidth{fill.Size().x / 2.0f / kPixelsPerUnit, 0.0f};
    SceneObject& bar = AddPicture(owner, "hpBar", "enemies/bar_back", order::kHealthBar, {0.0f, height});
    SceneObject& leftEnd = bar.AddChild("hpTrans", -halfWidth);
    AddPicture(leftEnd, "fill", fill, order::kHealthBar, halfWidth);
    return leftEnd;
}

HealthBar& AddHealthBar(SceneObject& owner, float height) {
    SceneObject& fill = AddBarFill(owner, height);
    // The component belongs on the trough, the parent of the pivot that AddBarFill returns.
    HealthBar& bar = fill.Parent()->Add<HealthBar>();
    bar.hpTrans = fill;
    bar.Hide();
    return bar;
}

SceneObject& AddDangerLine(SceneObject& parent, std::string name, Vec2 at, float width) {
    constexpr float kLength = 9.0f;
    const Sprite laser("enemies/laser");
    // A picture is placed by its centre, so it goes half a length down to make the line begin at
    // the given point.
    SceneObject& line =
        AddPicture(parent, std::move(name), laser, order::kEnemyBeam, at - Vec2(0.0f, kLength / 2));
    line.SetTag("dangerLine");
    // Turns the wanted size into a scale: at 100 pixels to the unit, a sprite 28 pixels wide needs
    // 0.14 * 100 / 28 = 0.5 in x.
    line.SetScale(Vec2(width, kLength) * kPixelsPerUnit / laser.Size());
    auto& picture = line.Get<SpriteRenderer>();
    picture.additive = true;
    picture.color = Color::Rgb(0xff6060, 0.4f);
    return line;
}

}  // namespace morvane::scenes
