#include "scenes/gameplay/craft/Looks.h"

#include <fmt/format.h>

#include "battle/BattleLayers.h"
#include "battle/ListTag.h"
#include "core/Constants.h"
#include "core/Fleet.h"
#include "craft/MyPlaneController.h"
#include "craft/looks/FourLevelAnimCharacter.h"
#include "craft/looks/Hull.h"
#include "craft/looks/SkeletonCharacter.h"
#include "craft/projectiles/Beams.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Collider.h"
#include "platform/render/Particles.h"
#include "scenes/gameplay/craft/Fittings.h"
#include "ui/SoundController.h"

namespace morvane::scenes {
namespace {

constexpr float kHullRadius = 0.16f;
constexpr Vec2 kHullOffset{0.0f, -0.02f};
constexpr Gun kNose{{0, 44}};

using Guns = std::vector<Gun>;

Guns operator+(Guns guns, const Guns& more) {
    guns.insert(guns.end(), more.begin(), more.end());
    return guns;
}

Guns Nose() {
    return {kNose};
}

// A gun on the left and its twin on the right, spreading by that angle.
Guns Pair(float x, float y, float spread = 0.0f) {
    const Gun left{{-x, y}, spread};
    return {left, left.Mirrored()};
}

// The three guns of one wing of craft 1, from the inside out.
Guns Wing(float side) {
    return {{{22 * side, 18}, -3 * side}, {{34 * side, 6}, -7 * side}, {{44 * side, -4}, -11 * side}};
}

struct Design {
    std::uint32_t flash;  // the colour of its muzzle flash
    Guns guns;            // in the order in which its volleys number them
    int shotSound = -1;
};

// Each craft has a spread of its own.
std::vector<Design> Designs() {
    return {
        // A narrow fan, and a wide one.
        {0xffe9a0, Nose() + Pair(10, 32) + Wing(-1) + Wing(1)},
        {0xffc0c0, Pair(10, 32) + Pair(22, 18, 4) + Pair(34, 6, 9) + Pair(40, 0, 15) + Pair(44, -4, 22)},
        // Paired blades.
        {0x90ffe8, Pair(14, 30) + Pair(36, 6, 5) + Pair(44, -4, 13) + Nose()},
        // Crossing streams.
        {0xc8ff80, Nose() + Pair(15, 30) + Pair(30, 12, -7) + Pair(44, -4, -15)},
        // A solid column.
        {0xb8c8ff, Pair(9, 34) + Pair(25, 16) + Pair(41, 0)},
        // Far apart, with two light guns in the gaps.
        {0xa0d0ff, Nose() + Pair(22, 18, 8) + Pair(34, 6, 18) + Pair(30, 10, 2)},
        // Spread wings.
        {0xc8ffb0, Pair(12, 32) + Pair(28, 12, 4) + Pair(36, 4, 6) + Pair(44, -4, 8) + Pair(44, -14, 25)},
        // A shower.
        {0xfff0c0, Pair(15, 30) + Pair(36, 6, 4) + Pair(26, 14, 12) + Pair(44, -4, 17)},
        // Beams, which have mounts of their own.
        {0xffffff, {}, SoundController::kShotLaser},
        // A spear with outriders.
        {0xb0ffc0, Pair(28, 12, -2) + Pair(11, 32) + Pair(36, 4, 4) + Pair(44, -4, 8) + Nose()},
        // The two whose shots split.
        {0xffd090, Nose() + Nose(), SoundController::kShotWave},
        {0xa8c4ff, Nose() + Pair(17, 30), SoundController::kShotHeavy},
    };
}

// Beams 3 and 4 also serve the other crafts, so these hang on the craft itself and not on a look.
SceneObject& AddBeams(MyPlaneController& craft) {
    SceneObject& beams = craft.Object().AddChild("laserPlane9");
    beams.SetScale({0.65f, 0.75f});
    const BeamStyle style{"shots/beam9", ListTag::TAG_BULLET9, {0.24f, 13.0f}};
    for (const Gun& gun : Nose() + Pair(20, 30, 2.5f) + Pair(30, 12, 5) + Pair(38, 0, 7.5f)) {
        SceneObject& beam = AddBeam(beams, fmt::format("laser9_{}", craft.laser9.size()), gun, style);
        beam.Add<Bullet9Laser>();
        craft.laser9.emplace_back(beam);
    }
    return beams;
}

void AddStages(SceneObject& look, int number, SceneObject& beams) {
    if (number >= kPhoenixCraft) {
        auto& stages = look.Add<FourLevelAnimCharacter>();
        stages.anim1 = "1-1";
        stages.anim2 = "2-2";
        stages.anim3 = "3-3";
        stages.anim4 = "4-4";
    } else {
        auto& stages = look.Add<SkeletonCharacter>();
        stages.laserPlane9 = beams;
        stages.level1Anim = "1-1";
        stages.level2Anim = "2-2";
    }
}

SceneObject& AddLook(SceneObject& craft, int number, const Design& design) {
    const std::string name = fmt::format("craft{}", number);
    SceneObject& look = craft.AddChild(name);
    look.SetTag(ListTag::TAG_PLAYER);
    look.SetActive(false);
    // Craft 3 keeps the stage that it is given here.
    const bool grown = Constants::GetLevelPlane(number - 1) >= SkeletonCharacter::kGrownLevel;
    look.Add<Rig>(name, grown ? "2-2" : "1-1").order = order::kCraft;
    look.Add<CircleCollider>(layer::kPlayer, kHullRadius).offset = kHullOffset;

    auto& flash = AddMount(look, "muzzleFlash", kNose).Add<Particles>("muzzle_flash", order::kPlayerShot);
    flash.color = Color::Rgb(design.flash);
    flash.playOnEnable = false;
    auto& hull = look.Add<Hull>();
    hull.muzzleFlash = flash;
    hull.shotSound = design.shotSound;
    return look;
}

}  // namespace

void AddLooks(MyPlaneController& craft) {
    SceneObject& beams = AddBeams(craft);
    const std::vector<Design> designs = Designs();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        SceneObject& look = AddLook(craft.Object(), number, designs[i]);
        AddStages(look, number, beams);
        craft.planeSkeleton.at(i) = look;
        craft.Muzzles(number) =
            AddMuzzles(craft.Object(), fmt::format("fireBullet{}", number), designs[i].guns);
    }
}

}  // namespace morvane::scenes
