/*
 * Folds a wing in at each switch-on, starts its pattern five seconds later, and answers the
 * player's projectiles with blasts but no loss of health.
 */
#include "enemies/bosses/Boss2Wing.h"

#include "battle/ListTag.h"
#include "enemies/UbhShowcaseCtrl.h"
#include "enemies/damage/Spoils.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Collider.h"

namespace morvane {
namespace {

constexpr float kSecondsToFire = 5.0f;
constexpr int kFirstWingSlot = 2;
constexpr int kOtherWingSlot = 3;

}  // namespace

void Boss2Wing::OnEnable() {
    // A fly-out tween left over from the last fight would pull the wing away from its folded
    // place.
    tween::Stop(Object());
    Object().SetLocalPosition(folded_);
    After(kSecondsToFire,
          [this] { UbhShowcaseCtrl::instance->ShotUbh(id == 1 ? kFirstWingSlot : kOtherWingSlot); });
}

void Boss2Wing::OnContactBegin(Collider& other) {
    SceneObject& projectile = other.Object();
    const std::string& tag = projectile.Tag();
    if (tag == ListTag::TAG_DANTA || tag == ListTag::TAG_DANTA2 || tag == ListTag::TAG_DANTA26) {
        Explode(Blast::Spark, projectile.Position());
        projectile.SetActive(false);
    } else if (tag == ListTag::TAG_BULLET9) {
        // This projectile gets a spark but isn't switched off here.
        Explode(Blast::Spark, projectile.Position());
    } else if (tag == ListTag::TAG_DAN5) {
        // The large blast is shown at the wing, not at the projectile.
        Explode(Blast::Large, Object().Position());
        projectile.SetActive(false);
    }
}

}  // namespace morvane
