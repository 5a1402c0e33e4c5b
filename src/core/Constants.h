#pragma once

#include <string>

#include "core/RunState.h"
#include "core/StoredProgress.h"

namespace morvane {

// The values of Constants::TypeTabTop: which reward or shop tab a prompt serves.
struct RewardedAdsType {
    enum : int {
        GOLD = 1,
        CRYSTAL,
        ENERGY,
        SPIN,
        SPACE,
        SAVEME,
        SKIP_UPGRADE,
        ENERGY_ENOUGH,
        GOLD_ENOUGH,
        CRYSTAL_ENOUGH
    };
};

// The game's shared state: the values of this run, the stored progress, and the steps between the two.
class Constants : public RunState, public StoredProgress {
public:
    // Seconds.
    static constexpr int ENERGY_REGEN_INTERVAL = 180;
    static constexpr float maxTimeX2CoinSpin = 3600.0f;
    static constexpr float maxTimeX2CoinItime = 43200.0f;

    static constexpr int kTutorialLevel = 1;
    // The endless mode borrows this level's quest file and battle values.
    static constexpr int kEndlessLevel = 10;

    static void AddScore(int score);
    // "001 234 567"
    static std::string FormatScore(int score);
    static void IncreaseHit();

    // Writes the battle's stocks back. What the tutorial uses is free.
    static void SaveItem();
    // These two only ever raise what is stored for the current level.
    static void SaveHighScore();
    static void SaveLevelComplete(int star);
    // The stars of all completed levels.
    static int GetStar();

    // Clears a battle's tallies and end flags.
    static void ResetAll();
};

}  // namespace morvane
