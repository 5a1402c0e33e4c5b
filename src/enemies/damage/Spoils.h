#pragma once

#include "platform/base/Math.h"

namespace morvane {

// What hits and deaths leave behind, all of it from the battle's pools.

enum class Blast { Spark, Small, Large, Boss };

// From `from` up to but not including `to`.
struct CoinRange {
    int from;
    int to;

    int Draw() const;
    int DrawWithVipBonus() const;
};

struct DropChance {
    int hits;
    int outOf;
};

void Explode(Blast blast, Vec2 at);
void ShakeCamera();
void DropCoins(int count, Vec2 at);
void DropItem(int kind, Vec2 at);
void RollRareDrop(DropChance chance, Vec2 at);
void ShowText(int score, Vec2 at);
// The score of a lesser kill, which also lengthens the streak.
void ScoreKill(int score, Vec2 at);
int ScoreWithVipBonus(int score, float difficulty);
// The rank skill that heals the craft with each kill.
void StealHealth();

}  // namespace morvane
