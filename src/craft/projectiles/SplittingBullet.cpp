/*
 * Runs the timer and the bursting for both splitting shots; the subclasses supply the plan, the
 * pool and the angles. The plan is made anew in OnEnable, and OnUpdate carries it out once its
 * time has passed.
 */
#include "craft/projectiles/SplittingBullet.h"

#include "battle/pools/ObjectPoolerManager.h"
#include "craft/MyPlaneController.h"
#include "craft/projectiles/Flight.h"
#include "platform/base/Random.h"
#include "platform/physics/Body.h"

namespace morvane {
namespace {

constexpr int kBurstingStage = 3;
constexpr float kPlainLife = 1000.0f;
constexpr int kFullFanLevel = 7;
constexpr int kFullFan = 10;

constexpr int kPhoenixFan = 5;
constexpr int kPhoenixArc = 180;

constexpr int kDarkBusterFan = 6;
constexpr int kDarkBusterArc = 240;
constexpr float kShortestFuse = 0.1f;
constexpr float kLongestFuse = 0.24f;

}  // namespace

void SplittingBullet::OnEnable() {
    const MyPlaneController& craft = Craft();
    timer = 0.0f;
    // The first two stages get a plan without children and with a life of 1000 seconds, so they
    // simply fly. From the third on, the craft's weapon level decides the size of the fan.
    burst_ = level < kBurstingStage ? Burst{kPlainLife, 0, true} : PlanBurst(craft.level >= kFullFanLevel);
    if (burst_.flies) FlyForward(Object().Get<Body>(), craft.speedAttack);
}

void SplittingBullet::OnUpdate() {
    timer += Time::Delta();
    // A liveTime of 0 bursts at the first update in which time has passed.
    if (timer <= burst_.liveTime) return;
    for (int i = 0; i < burst_.childNumber; ++i) {
        SceneObject& child = Children().GetPooledObject();
        // Position and angle come before switching on, since a child may take its flight direction
        // from its heading at that moment.
        child.SetPosition(Object().Position());
        child.SetRotation(static_cast<float>(ChildAngle(i, burst_.childNumber)));
        child.SetActive(true);
    }
    Object().SetActive(false);
}

SplittingBullet::Burst PhoenixBulletControl::PlanBurst(bool fullFan) const {
    return {0.0f, fullFan ? kFullFan : kPhoenixFan, false};
}

ObjectPooler& PhoenixBulletControl::Children() const {
    return *ObjectPoolerManager::Instance->bullet11Child;
}

int PhoenixBulletControl::ChildAngle(int index, int count) const {
    // Leaves a gap at both ends of the arc: 5 children stand 30 degrees apart, from -60 to 60. The
    // division drops fractions, so 10 children stand 16 apart, from -74 to 70.
    return kPhoenixArc / (count + 1) * (index + 1) - kPhoenixArc / 2;
}

SplittingBullet::Burst DarkBusterBulletControl::PlanBurst(bool fullFan) const {
    return {Random::Range(kShortestFuse, kLongestFuse), fullFan ? kFullFan : kDarkBusterFan, true};
}

ObjectPooler& DarkBusterBulletControl::Children() const {
    return *ObjectPoolerManager::Instance->bullet12Child;
}

int DarkBusterBulletControl::ChildAngle(int index, int count) const {
    // Starts at the very edge of the arc, so the count must be above 1. Six children stand 48
    // degrees apart, from -120 to 120; ten stand 26 apart and end at 114.
    return kDarkBusterArc / (count - 1) * index - kDarkBusterArc / 2;
}

}  // namespace morvane
