#pragma once

#include "core/Truncated.h"

namespace morvane {

// A row of the enemy table. The row's number is the enemy's identity.
struct EnemyStats {
    static constexpr int kFirstSubBossRow = 10;
    static constexpr int kFirstBossRow = 12;
    static constexpr int kFirstCaptainRow = 16;
    static constexpr int kFirstMeteorRow = 21;
    static constexpr int kFirstTrapRow = 24;

    int health = 0;
    int score = 0;
    int attack = 0;
    int defend = 0;
    float fireRate = 0.0f;

    // A row that the table lacks is logged and reads as zeroes, so that its enemy dies at once.
    static EnemyStats OfRow(int row);
};

// Truncated, as every difficulty factor is.
constexpr int Scaled(int value, float factor) {
    return Truncated(static_cast<float>(value) * factor);
}

}  // namespace morvane
