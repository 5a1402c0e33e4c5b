/*
 * Plays a reward as a sound, a flash and a burst of icons, each icon flown by its own coroutine.
 * Award grants the goods before it plays anything, so they depend neither on the animation nor on
 * the scene having a shower. An icon scatters from the starting point, waits its turn, and then
 * heads for the counter of its kind.
 */
#include "rewards/RewardShower.h"

#include <algorithm>

#include "platform/animation/Tween.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Particles.h"
#include "platform/widgets/Pointer.h"
#include "ui/skin/Basics.h"

namespace morvane {
namespace {

constexpr int kMostIcons = 10;
constexpr float kIconSide = 44.0f;
constexpr float kCraftSide = 150.0f;
constexpr float kNearestScatter = 30.0f;
constexpr float kFarthestScatter = 90.0f;
constexpr float kScatterSeconds = 0.4f;
constexpr float kFlightSeconds = 0.45f;
constexpr float kSecondsBetweenIcons = 0.05f;
constexpr Vec2 kFloatAway{0.0f, 90.0f};
constexpr float kLandingScale = 0.6f;
constexpr float kCounterBump = 1.12f;

}  // namespace

void RewardShower::Play(const Goods& goods) {
    Play(goods, Input::PointerPosition());
}

void RewardShower::Play(const Goods& goods, Vec2 from) {
    if (!instance || goods.kind == Good::Nothing) return;
    Audio::Play(goods.kind == Good::Craft ? "unlock" : "reward");
    instance->flash->Object().SetLocalPosition(from);
    instance->flash->Play();
    // One icon for each unit up to the limit: 3 crystals send 3 icons, 500 gold send 10. An amount
    // of 0 sends none, so a craft needs at least 1 for its picture to fly.
    for (int icon = 0; icon < std::min(goods.amount, kMostIcons); ++icon) {
        instance->Run(instance->Fly(goods, from, static_cast<float>(icon) * kSecondsBetweenIcons));
    }
}

// The goods are taken by value because the coroutine runs on after Play has returned, when a
// reference could dangle.
Task RewardShower::Fly(Goods goods, Vec2 from, float delay) {
    const float side = goods.kind == Good::Craft ? kCraftSide : kIconSide;
    SceneObject& icon = skin::Icon(Object(), "flyingReward", pictureOf(goods), from, side).Object();
    const Vec2 heading = Direction(looks_.Range(0.0f, 360.0f));
    const Vec2 rest = from + heading * looks_.Range(kNearestScatter, kFarthestScatter);
    icon.SetScale(0.0f);
    tween::ScaleTo(icon, 1.0f, {.time = kScatterSeconds, .ease = Ease::OutBack});
    tween::MoveLocalTo(icon, rest, {.time = kScatterSeconds, .ease = Ease::OutCubic});
    // The icons burst out together, and the delay spaces only their departures: icon 4 leaves
    // after 0.4 + 0.2 = 0.6 seconds.
    co_await Seconds(kScatterSeconds + delay);

    const Ref<SceneObject> counter = counters[goods.kind];
    const Vec2 goal = counter ? Pointer::CentreOf(*counter) : rest + kFloatAway;
    tween::MoveLocalTo(icon, goal, {.time = kFlightSeconds, .ease = Ease::InCubic});
    tween::ScaleTo(icon, counter ? kLandingScale : 0.0f, {.time = kFlightSeconds, .ease = Ease::InCubic});
    co_await Seconds(kFlightSeconds);

    icon.Destroy();
    if (!counter) co_return;
    Audio::Play(goods.kind == Good::Gold ? "coin" : "crystal");
    // The scale is set outright, not multiplied, so icons landing in quick succession don't swell
    // the counter further and further.
    counter->SetScale(kCounterBump);
    tween::ScaleTo(*counter, 1.0f, {.time = kScatterSeconds});
}

void Award(const Goods& goods) {
    Grant(goods);
    RewardShower::Play(goods);
}

}  // namespace morvane
