/*
 * Builds the template functions from which the pools make the player's bullets, drone shots and
 * missiles, and the one for the power-up wave. SetShotTemplates only stores functions; an object
 * comes into being when one of them is called with a parent. Plain shots share one table and one
 * builder, Straight. The splitting shots, the firebird and the wave add their own parts to the
 * same glowing shot, while missiles start from the barer Projectile.
 */
#include "scenes/gameplay/craft/ShotTemplates.h"

#include "battle/BattleLayers.h"
#include "battle/ListTag.h"
#include "battle/effects/DestroyObject.h"
#include "battle/effects/DestroyRocket.h"
#include "battle/pools/ObjectPoolerManager.h"
#include "craft/projectiles/BulletController.h"
#include "craft/projectiles/BulletTraits.h"
#include "craft/projectiles/PhoenixSecondBullet.h"
#include "craft/projectiles/RocketControl.h"
#include "craft/projectiles/SplittingBullet.h"
#include "craft/weapons/WeaponRates.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Particles.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/SoundController.h"

namespace morvane::scenes {
namespace {

using Pools = ObjectPoolerManager;
using enum SoundController::Shot;

// The tag goes with how a shot has to count, not with its name: bulletSP10_1 and bulletSP10_2
// carry the craft's tag although they are named like drone shots.
constexpr std::string_view kCraftShot = ListTag::TAG_DANTA;
constexpr std::string_view kDroneShot = ListTag::TAG_DANTA2;

constexpr float kSolidShare = 0.75f;  // of a shot's picture; the rest is glow
// Seconds. A shot that is disarmed above the screen can no longer touch the edge that would end it.
constexpr float kLongestFlight = 2.0f;
constexpr float kMissileRadius = 0.12f;
constexpr float kMissileFuelSeconds = 1.5f;
constexpr float kSkillRocketSpeed = 9.0f;
constexpr float kFirebirdSight = 3.0f;
constexpr float kFirebirdScale = 1.3f;
constexpr float kWaveScale = 1.5f;

// The base that shots and missiles have in common. Collider and lifetime are left to the caller,
// since a shot is a box that lasts 2 s and a missile a circle that lasts 1.5 s.
SceneObject& Projectile(SceneObject& parent, std::string name, std::string_view tag) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetTag(tag);
    object.Add<Body>();
    return object;
}

// A glowing shot, whose picture is the sprite of its name and sits on the child "bullet".
SceneObject& Shot(SceneObject& parent, const std::string& name, std::string_view tag) {
    // The name serves twice, for the object and for its picture: "bullet2" shows "shots/bullet2".
    SceneObject& shot = Projectile(parent, name, tag);
    const Sprite sprite = "shots/" + name;
    shot.AddChild("bullet").Add<SpriteRenderer>(sprite, order::kPlayerShot).additive = true;
    // The collider sits on the shot itself and not on the picture's child, so a trim that scales
    // the picture leaves the hit area alone. A sprite 40 pixels wide gives a box 30 pixels wide,
    // turned into world units.
    shot.Add<BoxCollider>(layer::kPlayerShot, sprite.Size() * kSolidShare / kPixelsPerUnit);
    shot.Add<PoseReset>();
    shot.Add<DestroyObject>(kLongestFlight);
    return shot;
}

// Each of these dresses up a shot's picture.
using Trim = void (*)(SceneObject& picture);

void Pulsing(SceneObject& picture) {
    picture.Add<Bullet3Control>();
}

// A template, so that one function serves several pop-in controls; each instance still converts to
// the plain function pointer that the table holds.
template <class PopIn>
void Popping(SceneObject& picture) {
    picture.Add<PopIn>();
}

// It grows with the level of craft 8.
void Budding(SceneObject& picture) {
    // Only the picture starts at 0.65. The box on the parent has already been sized from the full
    // sprite.
    picture.SetScale(0.65f);
}

// One row of the table below. Only SetShotTemplates reads the prefab, which names the pool field
// to fill, so a caller of Straight may leave it null. A null trim keeps the picture as Shot made
// it.
struct StraightShot {
    ObjectTemplate Pools::*prefab;
    const char* name;
    std::string_view tag;
    int sound;
    Trim trim = nullptr;
};

// Names may repeat, pool fields may not, or the later row would replace the earlier. bullet4Prefab
// and dan4Prefab both show "shots/bullet4", but only the second pops in.
constexpr StraightShot kStraightShots[] = {
    {&Pools::bullet1Prefab1, "bullet1_1", kCraftShot, kShotLight},
    {&Pools::bullet1Prefab2, "bullet1_2", kCraftShot, kShotLight},
    {&Pools::bullet2Prefab, "bullet2", kCraftShot, kShotLight},
    {&Pools::bullet3Prefab, "bullet3", kCraftShot, kShotWave, Pulsing},
    {&Pools::bullet4Prefab, "bullet4", kCraftShot, kShotPlasma},
    {&Pools::bullet5Prefab, "bullet5", kCraftShot, kShotPlasma, Popping<Dan4Controller>},
    {&Pools::bullet6Prefab, "bullet6", kCraftShot, kShotHeavy, Popping<Dan1Controller>},
    {&Pools::bullet7Prefab1, "bullet7_1", kCraftShot, kShotWave},
    {&Pools::bullet7Prefab2, "bullet7_2", kCraftShot, kShotWave},
    {&Pools::bullet8Prefab, "bullet8", kCraftShot, kShotHeavy, Budding},
    {&Pools::bullet9Prefab, "bullet9", kCraftShot, kShotLaser},
    {&Pools::bullet10Prefab1, "bullet10_1", kCraftShot, kShotPlasma},
    {&Pools::bullet10Prefab2, "bullet10_2", kCraftShot, kShotPlasma},
    {&Pools::dan4Prefab, "bullet4", kCraftShot, kShotPlasma, Popping<Dan4Controller>},
    {&Pools::bullet12ChildPrefab, "bullet12Child", kCraftShot, -1},

    {&Pools::bulletSPPrefab1, "bulletSP1", kDroneShot, kShotDrone},
    {&Pools::bulletSPPrefab2, "bulletSP2", kDroneShot, kShotDrone},
    {&Pools::bulletSPPrefab3_1, "bulletSP3_1", kDroneShot, kShotDrone},
    {&Pools::bulletSPPrefab3_2, "bulletSP3_2", kDroneShot, kShotDrone},
    {&Pools::bulletSPPrefab4, "bulletSP4", kDroneShot, kShotDrone},
    {&Pools::bulletSPPrefab5, "bulletSP5", kDroneShot, kShotDrone},
    {&Pools::bulletSPPrefab7, "bulletSP7", kDroneShot, kShotDrone},
    {&Pools::bulletSPPrefab8, "bulletSP8", kDroneShot, kShotDrone},
    {&Pools::bulletSPPrefab9, "bulletSP9", kDroneShot, kShotDrone},
    // Crafts 4, 8 and 10 gain these two with their top levels, which must not weaken their fire.
    {&Pools::bulletSPPrefab10_1, "bulletSP10_1", kCraftShot, kShotDrone},
    {&Pools::bulletSPPrefab10_2, "bulletSP10_2", kCraftShot, kShotDrone},
};

// Reads the row during the call and keeps no reference to it, so Wave can pass a temporary.
SceneObject& Straight(SceneObject& parent, const StraightShot& kind) {
    SceneObject& shot = Shot(parent, kind.name, kind.tag);
    auto& flight = shot.Add<BulletController>();
    // Finds the child that Shot has made under this very name; Firebird looks it up the same way,
    // so a new name has to be changed in all three places.
    flight.bullet = shot.Find("bullet");
    flight.mAudioSource = kind.sound;
    if (kind.trim) kind.trim(*flight.bullet);
    return shot;
}

// Returns a template, not an object. The closure keeps the name as a bare pointer, so pass a
// string literal or something else that outlives the pools. These shots get Control in place of
// the BulletController of the straight ones.
template <class Control>
ObjectTemplate Splitting(const char* name, int stage) {
    return [name, stage](SceneObject& parent) -> SceneObject& {
        SceneObject& shot = Shot(parent, name, kCraftShot);
        shot.Add<Control>().level = stage;
        return shot;
    };
}

SceneObject& Firebird(SceneObject& parent) {
    SceneObject& shot = Shot(parent, "bullet11Child", kCraftShot);
    // Enlarges the picture but not the collider, so the box covers 0.75 / 1.3, or about 58%, of
    // the width that is seen.
    shot.Find("bullet")->SetScale(kFirebirdScale);
    shot.Add<Particles>("drone_trail", order::kPlayerShot);
    // The circle has a radius of 3 and its centre 1.5 units in front, so it reaches 4.5 units
    // ahead of the bird but only 1.5 behind it.
    SceneObject& sight = shot.AddChild("enemyDetector", {0.0f, kFirebirdSight / 2.0f});
    sight.Add<CircleCollider>(layer::kPlayerShot, kFirebirdSight);
    shot.Add<PhoenixSecondBullet>().enemyDetector = sight.Add<EnemyDetector>();
    return shot;
}

// The part that both kinds of missile share. The caller adds the control component, which is where
// they differ. The rig's name is also the object's name.
SceneObject& Missile(SceneObject& parent, const char* rig) {
    SceneObject& missile = Projectile(parent, rig, ListTag::TAG_DAN5);
    // One step above the trail, which is drawn at the plain order of player shots.
    missile.Add<Rig>(rig, "idle").order = order::kPlayerShot + 1;
    missile.Add<CircleCollider>(layer::kPlayerShot, kMissileRadius);
    missile.AddChild("trail", {0.0f, -0.2f}).Add<Particles>("missile_trail", order::kPlayerShot);
    missile.Add<DestroyRocket>().timeDes = kMissileFuelSeconds;  // whatever it has hit
    return missile;
}

// It passes through everything, and kills common enemies outright.
SceneObject& Wave(SceneObject& parent) {
    // Straight never looks at the prefab, hence the null: the wave belongs to no pool field.
    SceneObject& wave = Straight(parent, {nullptr, "dan6", ListTag::TAG_DAN6, kShotWave});
    wave.SetScale(kWaveScale);
    wave.Add<DuoiDan6Control>();
    wave.Add<Particles>("dan6_trail", order::kPlayerShot);
    // Larger enemies ignore that tag, and the craft's own guns are silent meanwhile: its core burns them.
    SceneObject& core = wave.AddChild("core");
    core.SetTag(ListTag::TAG_BULLET9);
    // The core hangs under the wave and shares its scale, so an equal size makes both boxes cover
    // the same area.
    core.Add<BoxCollider>(layer::kPlayerShot, wave.Get<BoxCollider>().size);
    return wave;
}

}  // namespace

void SetShotTemplates(ObjectPoolerManager& pools) {
    // Each closure refers to its row, so the table has to stay at namespace scope; a local one
    // would be gone by the time a pool calls the template.
    for (const StraightShot& kind : kStraightShots) {
        pools.*kind.prefab = [&kind](SceneObject& parent) -> SceneObject& { return Straight(parent, kind); };
    }
    // The stage has to match the number in the name: the control learns it only from this
    // argument.
    pools.bullet11_1Prefab = Splitting<PhoenixBulletControl>("bullet11_1", 1);
    pools.bullet11_2Prefab = Splitting<PhoenixBulletControl>("bullet11_2", 2);
    pools.bullet11_3Prefab = Splitting<PhoenixBulletControl>("bullet11_3", 3);
    pools.bullet11ChildPrefab = Firebird;
    pools.bullet12_1Prefab = Splitting<DarkBusterBulletControl>("bullet12_1", 1);
    pools.bullet12_2Prefab = Splitting<DarkBusterBulletControl>("bullet12_2", 2);
    pools.bullet12_3Prefab = Splitting<DarkBusterBulletControl>("bullet12_3", 3);

    pools.rocketPrefabs = [](SceneObject& parent) -> SceneObject& {
        return Missile(parent, "missile").Add<RocketControlItem>().Object();
    };
    pools.rocketSkillPrefabs = [](SceneObject& parent) -> SceneObject& {
        auto& rocket = Missile(parent, "skill_rocket").Add<RocketControl>();
        rocket.MissileSpeed = kSkillRocketSpeed;
        return rocket.Object();
    };
    // Registered by name instead of being stored in a field, so whoever creates the wave has to
    // ask for kWaveWeapon.
    Templates::Register(std::string(kWaveWeapon), Wave);
}

}  // namespace morvane::scenes
