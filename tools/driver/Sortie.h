#pragma once

#include <optional>
#include <string>

namespace morvane {

class Driver;
class Pilot;

// One battle, entered straight from the menu with a craft made to order.
struct Sortie {
    int level = 2;
    bool endless = false;
    int craft = 1;
    // Without these two, the craft is as the save has it.
    std::optional<int> craftLevel;
    std::optional<int> rank;  // 0 (D) to 4 (S)

    // Launches, if the game hasn't yet, and makes the craft the player's.
    void Equip(Driver& driver) const;
    // Does that, and returns after the battle's first frame.
    void Enter(Driver& driver) const;
};

// Keeps the waves of the battle that is loaded from coming.
void StopWaves();

struct BattleReport {
    std::string result;  // "won", "lost" or "timeout"
    double seconds = 0.0;
    double bossSeconds = 0.0;  // from the first shot at a boss until it fell
    int score = 0;
    int kills = 0;
    int gold = 0;
    int hp = 0;
    int peakObjects = 0;  // the most that were active at once, counted twice a second

    std::string ToJson() const;
};

// Seconds after which a battle is taken to be stuck.
inline constexpr float kBattleTimeout = 600.0f;

// Plays the battle that is loaded until it is won, the craft is shot down, or the time is up.
BattleReport Fight(Driver& driver, Pilot& pilot, float mostSeconds);

}  // namespace morvane
