/*
 * Prepares the enemies' ammunition and what fires it. The aimed orb becomes a pool template, while
 * the pattern bullets are registered by name and reserved in a BulletField. AddEnemyFire then
 * makes a launcher with 10 + 11 = 21 slots, fills those from 10 on, and leaves the first ten to
 * later calls of MountEmitter. It therefore has to run before anything else is mounted.
 */
#include "scenes/gameplay/enemies/EnemyFire.h"

#include <fmt/format.h>
#include <array>

#include "battle/BattleLayers.h"
#include "battle/ListTag.h"
#include "battle/pools/ObjectPoolerManager.h"
#include "enemies/EnemyBullet1.h"
#include "enemies/PatternField.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "platform/emitters/BulletField.h"
#include "platform/emitters/Emitter.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "scenes/gameplay/BattleStage.h"
#include "scenes/gameplay/enemies/EnemyParts.h"

namespace morvane::scenes {
namespace {

struct PatternBullet {
    std::string_view name;  // Of its sprite and its template.
    float side;             // Of its collider, which is well inside the picture.
    // How many of the kind AddBulletField reserves.
    int stock;
};

constexpr auto kPatternBullets = std::to_array<PatternBullet>({
    {"bullet_ember", 0.10f, 120},
    {"bullet_big", 0.20f, 24},
    {"bullet_needle", 0.09f, 48},
    {"bullet_star", 0.14f, 64},
    {"bullet_shard", 0.10f, 80},
    {"bullet_ring", 0.15f, 64},
    {"bullet_crescent", 0.14f, 48},
});

// From slot 10 on. A captain or a sub-boss on its own finds the slot that bears its name free; the others
// serve the second and third of a squad.
constexpr int kFirstLooseSlot = 10;
// The position decides the slot: "captain1" gets 10 and "mine_burst" 20. A row put in between
// shifts all slots after it.
constexpr auto kLoosePatterns = std::to_array<std::string_view>({
    "captain1",
    "captain1_escort",
    "captain2",
    "captain2_escort",
    "captain3",
    "captain4",
    "captain5",
    "subboss1",
    "subboss2_escort",
    "subboss2",
    "mine_burst",
});

SceneObject& Bullet(SceneObject& parent, std::string_view sprite, std::string_view tag) {
    SceneObject& bullet =
        AddPicture(parent, std::string(sprite), fmt::format("enemies/{}", sprite), order::kEnemyShot);
    bullet.SetTag(tag);
    return bullet;
}

// Unlike the pattern bullets, it has a Body and a control with a speed of its own.
SceneObject& AimedBullet(SceneObject& parent) {
    SceneObject& object = Bullet(parent, "bullet_orb", ListTag::TAG_DANDICH);
    object.Add<CircleCollider>(layer::kEnemyShot, 0.06f);
    object.Add<Body>();
    object.Add<EnemyBullet1>().speed = 2.8f;
    return object;
}

void AddBulletField(SceneObject& parent) {
    SceneObject& object = parent.AddChild("patternBullets");
    auto& field = object.Add<BulletField>();
    object.Add<PatternField>();
    for (const PatternBullet& kind : kPatternBullets) {
        // Captures the row by value, so the template doesn't depend on the loop variable.
        Templates::Register(std::string(kind.name), [kind](SceneObject& holder) -> SceneObject& {
            SceneObject& bullet = Bullet(holder, kind.name, ListTag::TAG_DANDICH2);
            bullet.Add<BoxCollider>(layer::kEnemyShot, Vec2(kind.side));
            return bullet;
        });
        // Reserve refers to the template by name, so it comes after the registration.
        field.Reserve(kind.name, kind.stock);
    }
}

}  // namespace

UbhShowcaseCtrl& AddEnemyFire(BattleStage& stage, SceneObject& parent) {
    stage.bullets->dandich = AimedBullet;
    AddBulletField(parent);

    auto& launcher = parent.AddChild("launcher").Add<UbhShowcaseCtrl>();
    // Sized up front, because MountEmitter assigns to existing slots and never lengthens the list.
    launcher._GoShotCtrlList.resize(kFirstLooseSlot + kLoosePatterns.size());
    for (int slot = kFirstLooseSlot; const std::string_view pattern : kLoosePatterns) {
        MountEmitter(launcher, slot++, pattern, launcher.Object());
    }
    return launcher;
}

void MountEmitter(UbhShowcaseCtrl& launcher, int slot, std::string_view pattern, SceneObject& mount,
                  Vec2 at) {
    SceneObject& object = AddSwitchedOff(mount, fmt::format("slot{}", slot), at);
    object.Add<Emitter>(pattern);
    // at() throws if the slot is beyond the list; a negative one turns into a huge index and
    // throws as well. A slot that is already taken is overwritten.
    launcher._GoShotCtrlList.at(static_cast<std::size_t>(slot)) = object;
}

}  // namespace morvane::scenes
