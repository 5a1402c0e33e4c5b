/*
 * Picks a target and a sideways heading as the missile is switched on, then turns it a little each
 * frame and renews its velocity. The booster's missile changes only the speed and the choice of
 * heading.
 */
#include "craft/projectiles/RocketControl.h"

#include "battle/BattleLayers.h"
#include "core/Constants.h"
#include "craft/projectiles/Flight.h"
#include "platform/audio/Audio.h"
#include "platform/base/Random.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace morvane {
namespace {

// Shifts the search circle ahead of the missile, so it reaches 6.5 units up but only 3.5 down.
constexpr Vec2 kSearchOffset{0.5f, 1.5f};
constexpr float kSearchRadius = 5.0f;
constexpr Vec2 kAimWithoutTarget{0.0f, 3.0f};
constexpr float kTurnShare = 0.15f;
constexpr float kLaunchVolume = 0.4f;

// Counted anticlockwise from straight up, 135 points down to the left and 315 up to the right.
constexpr float kRocketHeadings[] = {135.0f, 315.0f};
constexpr int kItemHeadingsFrom[] = {90, 270};
constexpr int kItemHeadingSpread = 60;

}  // namespace

void RocketControl::OnCreate() {
    body = Object().Get<Body>();
}

void RocketControl::OnEnable() {
    // Searches around the present position, so the missile must be placed before it is switched
    // on.
    target = Physics::OverlapCircle(Object().Position() + kSearchOffset, kSearchRadius, layer::kGamePlay);
    Object().SetRotation(LaunchHeading());
    Audio::Play("missile", kLaunchVolume);
}

// A target that has been switched off is still steered at, where it was left.
void RocketControl::OnUpdate() {
    // Without a target the aim moves along, 3 units above the missile, which therefore straightens
    // out to fly upwards.
    const Vec2 aim = target ? target->Object().Position() : Object().Position() + kAimWithoutTarget;
    TurnTowards(Object(), aim, kTurnShare);
    FlyForward(*body, MissileSpeed);
}

float RocketControl::LaunchHeading() const {
    return kRocketHeadings[Random::Index(std::size(kRocketHeadings))];
}

void RocketControlItem::OnStart() {
    MissileSpeed = Constants::speedRocket;
}

float RocketControlItem::LaunchHeading() const {
    const int from = kItemHeadingsFrom[Random::Index(std::size(kItemHeadingsFrom))];
    // Starting from 90 the heading lies between left and down-left, up to 150; from 270 it lies
    // between right and up-right, up to 330.
    return static_cast<float>(Random::Range(from, from + kItemHeadingSpread));
}

}  // namespace morvane
