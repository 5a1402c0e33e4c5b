#pragma once

#include <span>

namespace morvane {

// The craft (an index from 0) whose cards a level drops for a roll from 0 to 100.
int DroppedCraft(std::span<const int> weights, int roll);
// The same with a random roll.
int DrawCraft(std::span<const int> weights);

}  // namespace morvane
