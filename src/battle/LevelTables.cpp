/*
 * Finds a level's row in tables sorted by last level: the first row whose bound reaches the level
 * wins, so rows must stay in ascending order.
 */
#include "battle/LevelTables.h"

#include "platform/base/Random.h"

namespace morvane {
namespace {

struct Difficulty {
    int lastLevel;
    float factor;
};
// Level 20 still gets 1.0 and level 21 gets 1.2; from level 50 on no row matches and kHardest
// applies.
constexpr Difficulty kDifficulties[] = {{20, 1.0f}, {29, 1.2f}, {39, 1.5f}, {49, 1.8f}};
constexpr float kHardest = 2.0f;

struct Music {
    int lastLevel;
    int firstTrack;
    int choices;
};
constexpr Music kMusic[] = {{8, 0, 2}, {23, 2, 1}, {38, 3, 2}, {52, 5, 2}, {60, 7, 1}};

}  // namespace

float DifficultyOfLevel(int level) {
    for (const Difficulty& row : kDifficulties) {
        if (level <= row.lastLevel) return row.factor;
    }
    return kHardest;
}

std::optional<int> PickBattleMusic(int level) {
    for (const Music& row : kMusic) {
        // The upper end is excluded: level 5 draws track 0 or 1, while level 10 can only get track
        // 2.
        if (level <= row.lastLevel) return Random::Range(row.firstTrack, row.firstTrack + row.choices);
    }
    return std::nullopt;
}

}  // namespace morvane
