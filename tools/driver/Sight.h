#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/Shape.h"

namespace morvane {

// One look at the battle: the things on the screen, and how they moved since the look before.
struct Sight {
    enum class Kind { Shot, Enemy, BigEnemy, Coin, Item };

    static constexpr float kBigRadius = 0.45f;

    struct Thing {
        const void* identity;
        Kind kind;
        Shape shape;
        Vec2 velocity{0.0f};

        bool Hurts() const { return kind != Kind::Coin && kind != Kind::Item; }
        bool IsBig() const { return std::max(shape.Extent().x, shape.Extent().y) > kBigRadius; }
        bool IsEnemy() const { return kind == Kind::Enemy || kind == Kind::BigEnemy; }
    };

    static Sight Take(const Sight& before);

    std::int64_t frame = 0;
    std::vector<Thing> things;
};

}  // namespace morvane
