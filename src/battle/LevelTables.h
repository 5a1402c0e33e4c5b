#pragma once

#include <optional>

namespace morvane {

// What the health of captains and sub-bosses is multiplied by.
float DifficultyOfLevel(int level);

// The number of a music track; some levels draw one of two.
std::optional<int> PickBattleMusic(int level);

}  // namespace morvane
