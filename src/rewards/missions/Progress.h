#pragma once

#include <string>

// What the daily missions and the achievements have in common.
namespace morvane {

// "7/10", the count red while it falls short and green from then on.
std::string ProgressText(int count, int target);

// Pays gold for reward type 0 and crystals for 1, and says so.
void PayClaim(int rewardType, int amount);

}  // namespace morvane
