/*
 * Assembles the four bosses from rigs, pictures, colliders and emitters, and leaves them switched
 * off. Yard carries what they share, and its AddBoss creates the object with its controller, to
 * which each builder then adds parts and references. The emitters fill the launcher's slots 0 to
 * 9: boss 1 has slot 0, boss 2 has 1 to 3, boss 3 has 4 to 6 and boss 4 has 7 to 9. The launcher's
 * slot list must already be long enough for them.
 */
#include "scenes/gameplay/enemies/Bosses.h"

#include "battle/BattleLayers.h"
#include "battle/ListTag.h"
#include "enemies/bosses/Boss1Controller.h"
#include "enemies/bosses/Boss2Control.h"
#include "enemies/bosses/Boss2Wing.h"
#include "enemies/bosses/Boss3Control.h"
#include "enemies/bosses/Boss3Wing.h"
#include "enemies/bosses/Boss4Control.h"
#include "enemies/bosses/Boss4Wing.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ProgressBar.h"
#include "scenes/gameplay/BattleStage.h"
#include "scenes/gameplay/enemies/BossSigns.h"
#include "scenes/gameplay/enemies/EnemyFire.h"
#include "scenes/gameplay/enemies/EnemyParts.h"

namespace morvane::scenes {
namespace {

// Sides are signs, so multiplying an x position or an x scale by one mirrors it. Pass just these
// two values: AddWingPicture compares with kLeft to choose the name.
constexpr float kLeft = -1.0f;
constexpr float kRight = 1.0f;

// What the bosses are built with.
struct Yard {
    // Yard only borrows these, for as long as AddBosses runs.
    SceneObject& parent;
    UbhShowcaseCtrl& launcher;
    SceneObject& banner;
    SceneObject& barRack;

    // T needs the fields warningBanner and heathBar. All bosses point to the one banner, but each
    // gets a bar of its own in the rack.
    template <class T>
    T& AddBoss(std::string name, Vec2 start) const {
        T& boss = AddSwitchedOff(parent, std::move(name), start).Add<T>();
        boss.warningBanner = banner;
        boss.heathBar = AddBossBar(barRack);
        return boss;
    }
};

// The boss's object name is also the name of its rig, so renaming "boss2" in AddBoss2 would ask
// for another rig here.
SceneObject& AddRigForm(SceneObject& boss, std::string name, std::string_view animation) {
    SceneObject& form = boss.AddChild(std::move(name));
    ShowRig(form, boss.Name(), animation, order::kBoss);
    return form;
}

// The sprite is of the right wing.
SceneObject& AddWingPicture(SceneObject& boss, Sprite sprite, float side, Vec2 at) {
    // With an offset of 0.62, the left wing lands at x = -0.62 and the right one at 0.62.
    SceneObject& wing =
        AddPicture(boss, side == kLeft ? "wing1" : "wing2", sprite, order::kBoss, {side * at.x, at.y});
    // A scale of -1 flips the picture for the left side, and with it whatever is hung on the wing
    // later.
    wing.SetScale({side, 1.0f});
    return wing;
}

// A moving boss can sweep its beam over the craft faster than a hand can follow, so it is the mild kind.
BossLaser AddLaser(SceneObject& boss, std::string name, Vec2 at) {
    constexpr Vec2 kHarmful{0.26f, 9.0f};
    SceneObject& beam = boss.AddChild(std::move(name), at);
    ShowRig(beam, "boss_laser", "idle", order::kEnemyBeam);
    beam.SetTag(ListTag::TAG_DANDICH3);
    // The box is centred on its offset, so moving it down by half of its 9 units makes it start at
    // the muzzle and run downwards from there.
    beam.Add<BoxCollider>(layer::kEnemyShot, kHarmful).offset = {0.0f, -kHarmful.y / 2};

    // The sight is a child of the boss, not of the beam, so it can be shown while the beam is
    // still off. It is 0.14 wide, narrower than the 0.26 that does harm.
    const BossLaser laser{beam, AddDangerLine(boss, "sight", at, 0.14f)};
    laser.SwitchOff();
    return laser;
}

SceneObject& AddBoss1(const Yard& yard) {
    auto& boss = yard.AddBoss<Boss1Controller>("boss1", {0.0f, 5.4f});
    SceneObject& object = boss.Object();
    MakeBoxTarget(object, ListTag::TAG_BOSS1, {2.1f, 1.3f}, {0.0f, 0.15f});
    // Has to be set before the next line, which reads it to start the rig.
    boss.idieAnim = "idle";
    boss.skeletonAnimation = ShowRig(object, "boss1", boss.idieAnim, order::kBoss);
    MountEmitter(yard.launcher, 0, "boss1", object);
    return object;
}

SceneObject& AddBoss2(const Yard& yard) {
    // Its wings open fire 5 s after it is called, which is just after it has arrived from here.
    auto& boss = yard.AddBoss<Boss2Control>("boss2", {0.0f, 5.6f});
    SceneObject& object = boss.Object();
    // This circle covers only the middle; the wings have boxes of their own with the same tag.
    MakeRoundTarget(object, ListTag::TAG_BOSS2, 0.62f);
    MountEmitter(yard.launcher, 1, "boss2", object, {0.0f, 0.05f});

    // The id also picks the launcher's slot: wing 1 goes to slot 1 + 1 = 2 and wing 2 to slot 3.
    const auto addWing = [&](int id, float side, std::string_view pattern) -> SceneObject& {
        SceneObject& wing = AddWingPicture(object, "boss2/wing", side, {0.62f, 0.1f});
        MakeBoxTarget(wing, ListTag::TAG_BOSS2, {0.7f, 1.5f});
        wing.Add<Boss2Wing>().id = id;
        // The gun sits at x = 0 of the wing, so the left wing's flip doesn't move it.
        MountEmitter(yard.launcher, 1 + id, pattern, wing, {0.0f, -0.7f});
        return wing;
    };
    boss.wing1 = addWing(1, kLeft, "boss2_left_wing");
    boss.wing2 = addWing(2, kRight, "boss2_right_wing");
    // Bare positions, mirrored about the body, with nothing drawn on them.
    boss.tongggle1 = object.AddChild("tongggle1", {-1.28f, 0.1f});
    boss.tongggle2 = object.AddChild("tongggle2", {1.28f, 0.1f});
    boss.gun1 = AddPicture(object, "gun1", "boss2/gun", order::kBoss, {-0.56f, -0.62f});
    boss.gun2 = AddPicture(object, "gun2", "boss2/gun", order::kBoss, {0.56f, -0.62f});
    boss.body = AddPicture(object, "body", "boss2/body", order::kBoss);

    boss.changeAnim = "change";
    boss.shot1Anim = "shot1";
    boss.shot2Anim = "shot2";
    // Reads shot1Anim, so the animation names have to be set above it.
    boss.spineBoss = AddRigForm(object, "spineBoss", boss.shot1Anim);
    boss.laser = AddLaser(object, "laser", {0.0f, -1.0f});
    return object;
}

// The id gives the name and the slot, 4 + 1 = 5 or 4 + 2 = 6, while the side gives the position.
// The caller has to keep the two in step: 1 with left, 2 with right.
SceneObject& AddBoss3Wing(const Yard& yard, SceneObject& boss, int id, float side, std::string_view pattern) {
    SceneObject& object = AddSwitchedOff(boss, id == 1 ? "wingSmall1" : "wingSmall2", {side * 0.9f, -0.6f});
    ShowRig(object, "boss3_pod", "idle", order::kBoss + 1);
    MakeRoundTarget(object, ListTag::TAG_BOSS3, 0.4f);
    MountEmitter(yard.launcher, 4 + id, pattern, object, {0.0f, -0.55f});

    // Trough and fill sit on one object here, so the scale below applies to both.
    SceneObject& trough =
        AddPicture(object, "heathbar", "enemies/bar_back", order::kHealthBar, {0.0f, 0.78f});
    trough.SetScale({1.5f, 1.25f});
    auto& bar = trough.Add<ProgressBar>();
    bar.fill = trough.Add<Image>("enemies/bar_fill");
    bar.fill->order = order::kHealthBar;
    // The bar hangs in the playing field, where it must not catch the pointer.
    bar.fill->blocksPointer = false;

    auto& wing = object.Add<Boss3Wing>();
    wing.id = id;
    wing.heathbar = bar;
    return object;
}

SceneObject& AddBoss3(const Yard& yard) {
    auto& boss = yard.AddBoss<Boss3Control>("boss3", {0.0f, 5.4f});
    SceneObject& object = boss.Object();
    MakeRoundTarget(object, ListTag::TAG_BOSS3, 0.72f);
    MountEmitter(yard.launcher, 4, "boss3", object, {0.0f, 0.1f});

    // The large wings are pictures and get no collider here. What can be hit is the round body and
    // the two pods added further down.
    boss.wing1 = AddWingPicture(object, "boss3/wing", kLeft, {0.88f, 0.1f});
    boss.wing2 = AddWingPicture(object, "boss3/wing", kRight, {0.88f, 0.1f});
    boss.mainSprite = AddPicture(object, "mainSprite", "boss3/body", order::kBoss);
    boss.buildAnim = "build";
    boss.Shot1 = "shot1";
    boss.Shot3 = "shot3";
    boss.spineBoss = AddRigForm(object, "spineBoss", boss.Shot1);

    boss.wingSmall1 = AddBoss3Wing(yard, object, 1, kLeft, "boss3_left_wing");
    boss.wingSmall2 = AddBoss3Wing(yard, object, 2, kRight, "boss3_right_wing");
    boss.laser1 = AddLaser(object, "laser1", {-0.58f, -1.18f});
    boss.laser2 = AddLaser(object, "laser2", {0.58f, -1.18f});
    return object;
}

SceneObject& AddBoss4Wing(SceneObject& boss, std::string name, Vec2 dock) {
    SceneObject& object = AddSwitchedOff(boss, std::move(name), dock);
    ShowRig(object, "boss4_wing", "deploy", order::kBoss + 1).Play("deploy");
    MakeBoxTarget(object, ListTag::TAG_BOSS4, {1.9f, 1.5f});
    auto& wing = object.Add<Boss4Wing>();
    // This is the pivot at the fill's left end. Its parent is the trough, so scaling the parent
    // enlarges the whole bar and leaves the pivot's own x scale free to show the health.
    wing.hpBar = AddBarFill(object, 1.1f);
    wing.hpBar->Parent()->SetScale({3.5f, 2.2f});
    return object;
}

SceneObject& AddBoss4(const Yard& yard) {
    constexpr Vec2 kRightDock{5.2f, 0.0f};
    // Starts to the right by the width of one dock, which puts the left dock at x = 5.2 - 5.2 = 0,
    // the middle of the screen, while the right one is at 10.4.
    auto& boss = yard.AddBoss<Boss4Control>("boss4", {kRightDock.x, 8.0f});
    SceneObject& object = boss.Object();
    boss.boxCollis = MakeBoxTarget(object, ListTag::TAG_BOSS4, {2.6f, 2.2f});
    boss.entryForm = AddRigForm(object, "entryForm", "dormant");
    boss.buildAnim = "build";
    boss.main = AddRigForm(object, "main", "idle");
    // Each wing is placed at the same dock as its emitter below, so a change to kRightDock moves
    // both.
    boss.leftWing = AddBoss4Wing(object, "leftWing", -kRightDock);
    boss.rightWing = AddBoss4Wing(object, "rightWing", kRightDock);

    // The docks carry the guns: the left one fires before its wing is out.
    MountEmitter(yard.launcher, 7, "boss4", object);
    MountEmitter(yard.launcher, 8, "boss4_left_wing", object, -kRightDock);
    MountEmitter(yard.launcher, 9, "boss4_right_wing", object, kRightDock);
    return object;
}

}  // namespace

std::array<Ref<SceneObject>, 4> AddBosses(BattleStage& stage, SceneObject& parent,
                                          UbhShowcaseCtrl& launcher) {
    const Yard yard{parent, launcher, AddWarningBanner(*stage.bannerLayer),
                    AddBossBarRack(*stage.bannerLayer)};
    // A braced list is evaluated from left to right, so the bars enter the rack in the order of
    // the bosses.
    return {AddBoss1(yard), AddBoss2(yard), AddBoss3(yard), AddBoss4(yard)};
}

}  // namespace morvane::scenes
