/*
 * Takes a snapshot of what a player could see: shots, enemies, pick-ups and danger lines, each
 * with its shape and velocity. Colliders are sorted by layer and dropped if off the screen, while
 * danger lines are found by tag in the scene tree. Velocities come from comparing positions with
 * the sight before, so sights have to be taken in sequence.
 */
#include "driver/Sight.h"

#include "battle/BattleLayers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"

namespace morvane {
namespace {

// Anything that seems faster is a pooled object that has been used again elsewhere.
constexpr float kFastest = 20.0f;
constexpr Vec2 kDangerLineReach{0.25f, 4.5f};

bool OnScreen(const Shape& shape) {
    // A negative gap on both axes means that some of the shape's bounds are inside the view. With
    // a half width of 5, a centre at 5.3 and an extent of 0.5 give -0.2, which still counts.
    const Vec2 gap = glm::abs(shape.centre) - shape.Extent() - Camera::kHalfSize;
    return gap.x < 0.0f && gap.y < 0.0f;
}

std::optional<Sight::Kind> KindOf(const Collider& collider, const Shape& shape) {
    using enum Sight::Kind;
    static const PhysicsLayer kShots(layer::kEnemyShot);
    static const PhysicsLayer kEnemies(layer::kGamePlay);
    static const PhysicsLayer kPickUps(layer::kPickUp);
    if (collider.Layer() == kShots) return Shot;
    if (collider.Layer() == kEnemies) return shape.Extent().x > Sight::kBigRadius ? BigEnemy : Enemy;
    if (collider.Layer() == kPickUps) return collider.Tag().starts_with("item") ? Item : Coin;
    return std::nullopt;
}

// The red lines that announce a rocket or a laser have no collider, but a player keeps off them.
void ForEachDangerLine(const SceneObject& object, const auto& visit) {
    if (object.Tag() == "dangerLine") visit(object);
    // An inactive child hides its whole branch.
    for (const auto& child : object.Children()) {
        if (child->Active()) ForEachDangerLine(*child, visit);
    }
}

}  // namespace

Sight Sight::Take(const Sight& before) {
    Sight sight{Time::Frame()};
    const float seconds = static_cast<float>(sight.frame - before.frame) * Time::kStep;
    const auto see = [&](const void* identity, Kind kind, const Shape& shape) {
        Thing& thing = sight.things.emplace_back(Thing{identity, kind, shape});
        // Things are matched by address alone. One that wasn't there before keeps its default
        // velocity, as everything does in a first sight.
        const auto earlier = std::ranges::find(before.things, identity, &Thing::identity);
        if (earlier == before.things.end()) return;
        const Vec2 velocity = (shape.centre - earlier->shape.centre) / seconds;
        // Also turns down the infinite or NaN result of two sights taken in the same frame, where
        // seconds is zero.
        if (glm::length(velocity) < kFastest) thing.velocity = velocity;
    };
    Physics::ForEachCollider([&](const Collider& collider) {
        const Shape shape = collider.WorldShape();
        const std::optional<Kind> kind = KindOf(collider, shape);
        if (kind && OnScreen(shape)) see(&collider, *kind, shape);
    });
    ForEachDangerLine(Scenes::Root(), [&](const SceneObject& line) {
        see(&line, Kind::Shot, Shape::Box(line.Position(), {kDangerLineReach.x, 0}, {0, kDangerLineReach.y}));
    });
    return sight;
}

}  // namespace morvane
