/*
 * Builds a pair of drones for each kind of craft and hands them to the battle's controller.
 * AddCrews makes one crew per kind, from 1 upwards, and appends them to supportPlane in that
 * order. AddDrone fits out each drone with its look, muzzles, shield and trail. For the beam kind,
 * AddBeams hangs three beams on each drone and lists them in laserSupport6 too.
 */
#include "scenes/gameplay/craft/Crews.h"

#include <fmt/format.h>

#include "battle/BattleLayers.h"
#include "battle/GamePlayEventListener.h"
#include "battle/ListTag.h"
#include "core/Fleet.h"
#include "craft/MyPlaneController.h"
#include "craft/SubPlane1Control.h"
#include "platform/animation/Rig.h"
#include "platform/render/Particles.h"
#include "scenes/gameplay/craft/Fittings.h"

namespace morvane::scenes {
namespace {

constexpr Gun kLeftStation{{-70, -22}};
constexpr float kDroneScale = 0.65f;
constexpr Gun kNose{{0, 20}};
// Angles count to the left, so this gun points 5 degrees outwards. Mirrored gives its twin at {8,
// 14} with an angle of -5.
constexpr Gun kLeftSlant{{-8, 14}, 5};
constexpr Gun kLeftWing{{-13, 8}};
constexpr Gun kTail{{0, -14}};

void AddBeams(SubPlane1Control& drone, GamePlayEventListener& controller) {
    const BeamStyle style{"shots/beam_drone", ListTag::TAG_DANTA26, {0.16f, 8.0f}};
    const auto add = [&](const char* name, Gun gun) {
        // emplace_back returns the new entry, so one call serves both the controller's list and
        // the drone's own field.
        return controller.laserSupport6.emplace_back(AddBeam(drone.Object(), name, gun, style));
    };
    drone.bullet6 = add("bullet6", kNose);
    drone.bullet61 = add("bullet61", kLeftSlant);
    drone.bullet62 = add("bullet62", kLeftSlant.Mirrored());
}

SubPlane1Control& AddDrone(SceneObject& crew, int kind, Gun station) {
    SceneObject& object = AddMount(crew, "drone", station);
    SceneObject& look = object.AddChild("skeleton");
    // Scales the picture alone; the muzzles and other fittings hang on the drone itself and keep
    // their distances.
    look.SetScale(kDroneScale);
    look.Add<Rig>(fmt::format("drone{}", kind), "1-1").order = order::kDrone;

    auto& drone = object.Add<SubPlane1Control>();
    drone.idBulletSP = kind;
    drone.anim1 = "1-1";
    drone.anim2 = "2-2";
    // The last two kinds fire from muzzle 3 alone, which is therefore their nose.
    const Gun wing = kind >= kPhoenixCraft ? kNose : kLeftWing;
    // The order sets the muzzle numbers from 0 to 5. For the last two kinds, 3 and 4 both fall on
    // the nose, since mirroring a centred gun leaves it in place.
    drone.posAtt = AddMuzzles(object, "posAtt",
                              {kNose, kLeftSlant, kLeftSlant.Mirrored(), wing, wing.Mirrored(), kTail});
    drone.shield = AddAura(object, "shield", "shield_drone", order::kShield);
    drone.effectTrail = AddMount(object, "effectTrail", kTail);
    drone.effectTrail->Add<Particles>("drone_trail", order::kPlayerShot);
    drone.effectTrail->SetActive(false);
    return drone;
}

}  // namespace

void AddCrews(SceneObject& craft, GamePlayEventListener& controller) {
    for (int kind = 1; kind <= StoredProgress::kPlaneCount; ++kind) {
        SceneObject& crew = craft.AddChild(fmt::format("supportPlane{}", kind));
        crew.SetActive(false);
        controller.supportPlane.emplace_back(crew);
        for (const Gun& station : {kLeftStation, kLeftStation.Mirrored()}) {
            SubPlane1Control& drone = AddDrone(crew, kind, station);
            if (kind == SubPlane1Control::kBeamKind) AddBeams(drone, controller);
        }
    }
}

}  // namespace morvane::scenes
