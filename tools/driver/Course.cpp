#include "driver/Course.h"

#include <limits>

#include "core/Constants.h"
#include "core/Fleet.h"
#include "craft/MyPlaneController.h"

namespace morvane {
namespace {

using Thing = Sight::Thing;

constexpr Vec2 kLowest{-2.15f, -3.6f};
constexpr Vec2 kHighest{2.15f, 1.5f};
constexpr float kHomeHeight = -2.5f;

constexpr float kHull = 0.17f;
constexpr float kComfort = 0.28f;  // the clearance beyond which a danger doesn't count
constexpr float kDangerWeight = 14.0f;
constexpr float kShotSpeed = 10.0f;  // a guess, for leading a target

constexpr float kForesight = 0.8f;  // seconds
constexpr int kMoments = 8;
constexpr float kFinestStep = 0.1f;  // world units between the looks at a moment's way
constexpr int kDirections = 8;
constexpr std::array kStrides{0.35f, 0.8f, 1.5f};

// From the hull to a thing, at its nearest while the craft moves from one place to another relative to it.
float Clearance(const Shape& shape, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    const float share =
        std::clamp(glm::dot(shape.centre - from, way) / std::max(glm::dot(way, way), 1e-6f), 0.0f, 1.0f);
    if (shape.round) return glm::distance(from + way * share, shape.centre) - shape.halfX.x - kHull;

    const auto toBox = [&shape](Vec2 point) {
        const auto beyond = [&](Vec2 half) {
            return std::max(std::abs(glm::dot(point - shape.centre, Normalized(half))) - glm::length(half),
                            0.0f);
        };
        return glm::length(Vec2(beyond(shape.halfX), beyond(shape.halfY)));
    };
    return std::min(toBox(from + way * share), toBox(to)) - kHull;
}

// The nearest that the hull comes to a thing between two moments. A rocket crosses more than its own length
// in one, and the hand is quicker still, so the way between is walked in short steps: a straight line from
// one moment to the next would cut the corner where the hand stops, and pass through the rocket's tail.
float ClearanceBetween(const Thing& thing, Vec2 craft, Vec2 place, float speed, float start, float end) {
    const auto at = [&](float time) {
        return MoveTowards(craft, place, speed * time) - thing.velocity * time;
    };
    const float reach = glm::length(thing.velocity) * (end - start) + speed * (end - start);
    const int steps = std::max(1, static_cast<int>(std::ceil(reach / kFinestStep)));
    float nearest = std::numeric_limits<float>::max();
    Vec2 from = at(start);
    for (int step = 1; step <= steps; ++step) {
        const Vec2 to = at(std::lerp(start, end, static_cast<float>(step) / static_cast<float>(steps)));
        nearest = std::min(nearest, Clearance(thing.shape, from, to));
        from = to;
    }
    return nearest;
}

// Sooner and closer is worse, and so is staying: inside a beam, every way starts as badly as any other.
float Danger(Vec2 craft, Vec2 place, float speed, std::span<const Thing> dangers) {
    float total = 0.0f;
    for (const Thing& thing : dangers) {
        float worst = 0.0f;
        float sum = 0.0f;
        for (int moment = 1; moment <= kMoments; ++moment) {
            const float time = kForesight * static_cast<float>(moment) / kMoments;
            const float before = kForesight * static_cast<float>(moment - 1) / kMoments;
            const float closeness = std::clamp(
                1.0f - ClearanceBetween(thing, craft, place, speed, before, time) / kComfort, 0.0f, 1.5f);
            worst = std::max(worst, closeness * closeness * (1.3f - time));
            sum += closeness * closeness;
        }
        total += worst + sum / kMoments;
    }
    return total;
}

// From level 5 the Dark Buster's shell bursts early, and none of its shards flies straight on: to hit what
// hangs dead ahead, its pilot must close in.
float FiringHeight(const Thing& enemy) {
    constexpr int kBurstingLevel = 5;
    constexpr float kShellRange = 2.6f;
    const bool bursts =
        Constants::currentPlane == kDarkBusterCraft && MyPlaneController::instance->level >= kBurstingLevel;
    const float underside = enemy.shape.centre.y - enemy.shape.Extent().y;
    return bursts && enemy.IsBig() ? std::max(kHomeHeight, underside - kShellRange) : kHomeHeight;
}

// Where it would like to be if nothing were in the way: at an item, under an enemy, or among the coins.
Vec2 Goal(Vec2 craft, std::span<const Thing> things) {
    Vec2 goal{0.0f, kHomeHeight};
    float least = std::numeric_limits<float>::max();
    for (const Thing& thing : things) {
        const Vec2 at = thing.shape.centre;
        Vec2 place = at;
        float bother = 0.0f;
        if (thing.IsEnemy() && at.y > craft.y) {
            place = {at.x + thing.velocity.x * (at.y - craft.y) / kShotSpeed, FiringHeight(thing)};
            bother = std::abs(place.x - craft.x) + 0.15f * (at.y - craft.y);
        } else if (!thing.Hurts() && at.y < 0.0f && at.y > kLowest.y) {
            bother = thing.kind == Sight::Kind::Item ? 0.3f * glm::distance(at, craft) - 1.0f
                                                     : glm::distance(at, craft) + 0.4f;
        } else {
            continue;
        }
        if (bother < least) std::tie(least, goal) = std::pair(bother, place);
    }
    return glm::clamp(goal, kLowest, kHighest);
}

void KeepMostPressing(std::vector<Thing>& things, Vec2 craft, int count) {
    std::erase_if(things, [](const Thing& thing) { return !thing.Hurts(); });
    std::ranges::stable_sort(things, {}, [craft](const Thing& thing) {
        return Clearance(thing.shape, craft, craft - thing.velocity * kForesight);
    });
    things.resize(std::min(things.size(), static_cast<std::size_t>(count)), {});
}

}  // namespace

Vec2 ChooseCourse(Vec2 craft, std::vector<Thing> things, const Skill& skill, bool distracted) {
    const Vec2 goal = Goal(craft, things);
    if (distracted) std::erase_if(things, [](const Thing& thing) { return !thing.IsBig(); });
    KeepMostPressing(things, craft, skill.attention);

    Vec2 best = craft;
    float least = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 wanted) {
        const Vec2 place = glm::clamp(wanted, kLowest, kHighest);
        float cost = glm::distance(place, goal);
        if (cost < least) cost += kDangerWeight * Danger(craft, place, skill.handSpeed, things);
        if (cost < least) std::tie(least, best) = std::pair(cost, place);
    };
    consider(goal);
    consider(craft);
    for (const float stride : kStrides) {
        for (int i = 0; i < kDirections; ++i)
            consider(craft + stride * Direction(360.0f * static_cast<float>(i) / kDirections));
    }
    return best;
}

}  // namespace morvane
