/*
 * Turns a shooter's number, its weapon level and its muzzles into bullets. Both entry points hand
 * their own table to one loop, which tests each row and lets a match take one bullet per listed
 * muzzle from its pool. Rows add up instead of replacing one another, so a weapon grows through
 * overlapping level ranges and changes through ranges that meet without overlap. Nothing is
 * remembered between calls, but the pool manager must exist by the time a row matches.
 */
#include "craft/weapons/Volleys.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <optional>

#include "battle/pools/ObjectPoolerManager.h"

namespace morvane {
namespace {

using Pools = ObjectPoolerManager;

// The numbers of the muzzles that fire, in order.
class MuzzleList {
public:
    // Holds up to six numbers. The tables are built at compile time, so a row with a seventh fails
    // to compile instead of writing past the array.
    constexpr MuzzleList(std::initializer_list<std::size_t> numbers) : count_(numbers.size()) {
        std::ranges::copy(numbers, numbers_.begin());
    }
    // The view points into this object, so it must not outlive the row it came from.
    std::span<const std::size_t> Numbers() const { return {numbers_.data(), count_}; }

private:
    std::array<std::size_t, 6> numbers_{};
    std::size_t count_;
};

// Both ends count: {2, 5} matches levels 2, 3, 4 and 5.
struct Levels {
    int from;
    int to = std::numeric_limits<int>::max();
};
// Has no lower end, so level 0 or less matches as well.
constexpr Levels UpTo(int level) {
    return {std::numeric_limits<int>::min(), level};
}
constexpr Levels From(int level) {
    return {level};
}
constexpr Levels kAlways = From(std::numeric_limits<int>::min());

// A bullet keeps the rotation it has, or takes its muzzle's; it starts at the muzzle, or at the shooter.
struct Aim {
    bool turned;
    // Changes the start only; a turned bullet still takes its rotation from the muzzle.
    bool fromShooter = false;
};
constexpr Aim kPlain{false};
constexpr Aim kTurned{true};
constexpr Aim kFromDrone{false, true};
constexpr Aim kTurnedFromDrone{true, true};

constexpr Vec2 posScaleBullet31{0.6f, 0.6f};   // small
constexpr Vec2 posScaleBullet32{-0.6f, 0.6f};  // small and mirrored

// A volley is every row that matches the shooter and the weapon level, in the table's order.
struct Shots {
    int shooter;
    Levels levels;
    // Names the pool without needing the manager yet, which lets the tables be constants;
    // FireVolley resolves it when it fires.
    Ref<ObjectPooler> Pools::*pool;
    MuzzleList muzzles;
    Aim aim;
    // Left out, the bullet keeps the scale it has.
    std::optional<Vec2> scale = std::nullopt;
};

// Craft 1 at level 4 matches its second and third rows: bullet1_1 from muzzles 1 and 2, and
// bullet1_2 from 3 and 6, four bullets in all. Number 9 has no row, so it fires nothing from here.
// The muzzle list must reach the highest number in the matching rows: craft 10 uses muzzle 8 from
// level 4, which takes nine entries.
constexpr Shots kCraftShots[] = {
    {1, UpTo(1), &Pools::bullet1_1, {0}, kPlain},
    {1, {2, 5}, &Pools::bullet1_1, {1, 2}, kPlain},
    {1, {3, 5}, &Pools::bullet1_2, {3, 6}, kPlain},
    {1, From(6), &Pools::bullet1_1, {1, 2}, kTurned},
    {1, From(6), &Pools::bullet1_2, {3, 4, 5, 6, 7, 8}, kTurned},

    {2, kAlways, &Pools::bullet2, {0, 1}, kTurned},
    {2, {3, 4}, &Pools::bullet2, {2, 3}, kTurned},
    {2, From(5), &Pools::bullet4, {2, 3}, kTurned},
    {2, From(5), &Pools::bullet2, {4, 5}, kTurned},
    {2, From(7), &Pools::bullet2, {6, 7, 8, 9}, kTurned},

    {3, kAlways, &Pools::bullet3, {0}, kTurned, posScaleBullet31},
    {3, kAlways, &Pools::bullet3, {1}, kTurned, posScaleBullet32},
    {3, From(4), &Pools::bullet3, {2}, kTurned, posScaleBullet31},
    {3, From(4), &Pools::bullet3, {3}, kTurned, posScaleBullet32},
    {3, From(7), &Pools::bullet7_2, {4}, kTurned, posScaleBullet31},
    {3, From(7), &Pools::bullet7_2, {5, 6}, kTurned, posScaleBullet32},

    {4, UpTo(5), &Pools::bullet4, {0}, kPlain},
    {4, UpTo(5), &Pools::bullet4, {1, 2}, kPlain, posScaleBullet31},
    {4, {3, 5}, &Pools::bullet4, {3, 4}, kPlain},
    {4, From(6), &Pools::bullet4, {0}, kTurned},
    {4, From(6), &Pools::bullet4, {1, 2}, kTurned, posScaleBullet31},
    {4, From(6), &Pools::bulletSP10_1, {3, 4}, kTurned},
    {4, From(6), &Pools::bullet4, {5, 6}, kTurned},

    {5, kAlways, &Pools::bullet5, {0, 1}, kPlain},
    {5, From(3), &Pools::bullet5, {2, 3}, kPlain},
    {5, From(6), &Pools::bullet5, {4, 5}, kPlain},

    {6, UpTo(2), &Pools::bullet6, {0}, kPlain},
    {6, From(3), &Pools::bullet6, {0, 1, 2}, kTurned},
    {6, From(6), &Pools::bullet6, {3, 4}, kTurned},
    {6, From(6), &Pools::bullet2, {5, 6}, kTurned},

    {7, UpTo(2), &Pools::bullet7_1, {0, 1}, kPlain},
    {7, {3, 5}, &Pools::bullet7_2, {0, 1}, kPlain},
    {7, {3, 5}, &Pools::bullet7_1, {2, 3}, kPlain},
    {7, From(6), &Pools::bullet7_2, {0, 1}, kTurned},
    {7, From(6), &Pools::bullet7_1, {2, 3, 4, 5, 6, 7}, kTurned},
    {7, From(6), &Pools::bullet7_2, {8, 9}, kTurned},

    {8, UpTo(3), &Pools::bullet8, {0, 1}, kPlain},
    {8, From(4), &Pools::bullet8, {0, 1, 2, 3}, kTurned},
    {8, From(7), &Pools::bulletSP10_2, {4, 5}, kTurned},
    {8, From(7), &Pools::bulletSP10_1, {6, 7}, kTurned},

    {10, {1, 1}, &Pools::bullet10_2, {2, 3}, kPlain},
    {10, {2, 3}, &Pools::bullet10_2, {0, 1}, kPlain},
    {10, {2, 3}, &Pools::bullet10_1, {2, 3}, kPlain},
    {10, {4, 6}, &Pools::bullet10_1, {0, 1}, kPlain},
    {10, {4, 6}, &Pools::bullet10_2, {2, 3}, kPlain},
    {10, From(7), &Pools::bulletSP10_2, {0, 1}, kTurned},
    {10, From(7), &Pools::bullet10_2, {2, 3}, kTurned},
    {10, From(7), &Pools::bullet4, {4, 5}, kTurned},
    {10, From(7), &Pools::bullet10_1, {6, 7}, kTurned},
    {10, From(4), &Pools::bulletSP2, {8}, kTurned},

    {11, UpTo(2), &Pools::bullet11_1, {0}, kTurned},
    {11, {3, 4}, &Pools::bullet11_2, {0}, kTurned},
    {11, From(5), &Pools::bullet11_3, {1}, kTurned},

    {12, UpTo(2), &Pools::bullet12_1, {0}, kTurned},
    {12, {3, 4}, &Pools::bullet12_1, {1, 2}, kTurned},
    {12, From(5), &Pools::bullet12_3, {0}, kTurned},
};

// Kind 3 at level 5 fires three bullets: one from muzzle 0 at scale 0.8 and two from muzzles 3 and
// 4 at 0.5. At level 7 the {4, 6} row drops out and two From(7) rows join, which makes four. Kind
// 6 has no row.
constexpr Shots kDroneShots[] = {
    {1, kAlways, &Pools::bulletSP1, {0}, kTurned},
    {1, From(5), &Pools::bulletSP1, {1, 2}, kTurned},

    {2, UpTo(4), &Pools::bulletSP2, {0}, kFromDrone},
    {2, From(5), &Pools::bulletSP2, {0, 3, 4}, kPlain},

    {3, UpTo(3), &Pools::bulletSP3_1, {0}, kTurnedFromDrone},
    {3, From(4), &Pools::bulletSP3_1, {0}, kTurned, Vec2(0.8f)},
    {3, {4, 6}, &Pools::bulletSP3_2, {3, 4}, kTurned, Vec2(0.5f)},
    {3, From(7), &Pools::bulletSP3_1, {3, 4}, kTurned, Vec2(0.5f)},
    {3, From(7), &Pools::bulletSP3_2, {5}, kTurned, Vec2(0.8f)},

    {4, kAlways, &Pools::bulletSP4, {0}, kTurned},
    {4, From(5), &Pools::bulletSP4, {1, 2}, kTurned},

    {5, kAlways, &Pools::bulletSP5, {0}, kTurned},
    {5, From(5), &Pools::bulletSP5, {1, 2}, kTurned},

    {7, UpTo(3), &Pools::bulletSP7, {0}, kTurned},
    {7, From(4), &Pools::bulletSP7, {0}, kTurned, Vec2(0.8f)},
    {7, From(4), &Pools::bulletSP7, {1, 2}, kTurned, Vec2(0.5f)},
    {7, From(7), &Pools::bulletSP7, {5}, kTurned, Vec2(0.6f)},

    {8, kAlways, &Pools::bulletSP8, {0}, kTurned},
    {8, From(5), &Pools::bulletSP8, {3, 4}, kTurned},

    {9, UpTo(4), &Pools::bulletSP9, {0}, kFromDrone},
    {9, From(5), &Pools::bulletSP9, {0, 3, 4}, kTurned},

    {10, UpTo(3), &Pools::bulletSP10_1, {0}, kFromDrone},
    {10, From(4), &Pools::bulletSP10_1, {0}, kTurned, Vec2(1.0f)},
    {10, From(4), &Pools::bulletSP10_2, {3, 4}, kTurned, Vec2(0.8f)},
    {10, From(7), &Pools::bulletSP2, {5}, kTurned, Vec2(0.7f)},

    {11, UpTo(4), &Pools::bullet11_1, {3}, kTurned, Vec2(0.7f)},
    {11, From(5), &Pools::bullet11_2, {3}, kTurned, Vec2(0.7f)},

    {12, UpTo(4), &Pools::bullet12_1, {3}, kTurned},
    {12, From(5), &Pools::bullet12_2, {3}, kTurned},
};

// Expects `muzzles` to hold an object at each number that a matching row names. The index is not
// checked, and the muzzle is looked up even when the bullet starts at the shooter.
void FireVolley(std::span<const Shots> table, int shooter, int level, Vec2 shooterPosition,
                std::span<const Ref<SceneObject>> muzzles) {
    for (const Shots& shots : table) {
        if (shots.shooter != shooter || level < shots.levels.from || level > shots.levels.to) continue;
        // Applies the row's member pointer to the manager, then follows the reference found there
        // to the pool.
        ObjectPooler& pool = *(*Pools::Instance.*shots.pool);
        for (const std::size_t number : shots.muzzles.Numbers()) {
            const SceneObject& muzzle = *muzzles[number];
            SceneObject& bullet = pool.GetPooledObject();
            bullet.SetPosition(shots.aim.fromShooter ? shooterPosition : muzzle.Position());
            if (shots.aim.turned) bullet.SetLocalRotation(muzzle.LocalRotation());
            if (shots.scale) bullet.SetScale(*shots.scale);
            // Comes last, so that whatever runs on enabling finds place, rotation and scale
            // already set.
            bullet.SetActive(true);
        }
    }
}

}  // namespace

// Passes an empty position, so no craft row may use an aim that starts at the shooter.
void FireCraftVolley(int craft, int level, std::span<const Ref<SceneObject>> muzzles) {
    FireVolley(kCraftShots, craft, level, {}, muzzles);
}

// The drone's own position matters only to kinds 2, 3, 9 and 10 at their lower levels, whose rows
// start at the shooter.
void FireDroneVolley(int kind, int level, const SceneObject& drone,
                     std::span<const Ref<SceneObject>> muzzles) {
    FireVolley(kDroneShots, kind, level, drone.Position(), muzzles);
}

}  // namespace morvane
