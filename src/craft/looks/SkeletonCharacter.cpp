/*
 * Hands the look's collider to the craft, then picks the animation and beam width from the weapon
 * level at the start.
 */
#include "craft/looks/SkeletonCharacter.h"

#include "battle/BattleMode.h"
#include "core/Constants.h"
#include "core/Fleet.h"
#include "craft/MyPlaneController.h"
#include "platform/animation/Rig.h"
#include "platform/physics/Collider.h"

namespace morvane {
namespace {

constexpr int kCraftWithOneLook = 3;

struct BeamWidth {
    int fromLevel;
    Vec2 scale;
};
constexpr BeamWidth kBeamWidths[] = {{4, {0.8f, 0.75f}}, {7, {1.2f, 0.75f}}};

}  // namespace

void SkeletonCharacter::OnCreate() {
    skeleton = Object().Get<Rig>();
    MyPlaneController::instance->colliderPlayer = Object().Get<Collider>();
}

void SkeletonCharacter::OnStart() {
    if (IsTutorialLevel()) return skeleton->Loop(level2Anim);

    const int level = MyPlaneController::instance->level;
    // Outside the tutorial, craft 3 starts no loop here.
    if (Constants::currentPlane != kCraftWithOneLook)
        skeleton->Loop(level < kGrownLevel ? level1Anim : level2Anim);
    if (Constants::currentPlane != kBeamCraft) return;
    // The levels ascend and the last match wins: level 8 passes both entries and ends at width
    // 1.2, while level 3 keeps the template's scale.
    for (const auto& width : kBeamWidths) {
        if (level >= width.fromLevel) laserPlane9->SetScale(width.scale);
    }
}

}  // namespace morvane
