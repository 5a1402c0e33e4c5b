/*
 * Picks a craft by weighted roll.
 */
#include "battle/results/CardDrop.h"

#include "platform/base/Random.h"

namespace morvane {

int DroppedCraft(std::span<const int> weights, int roll) {
    int craft = 0;
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Weights are summed until they reach the roll. For {50, 0, 50}, roll 50 gives craft 0 and
        // 51 gives craft 2. Zero weights are skipped so that roll 0 cannot pick one; if the sum
        // falls short, the last non-zero weight wins.
        if (weights[i] == 0) continue;
        craft = static_cast<int>(i);
        sum += weights[i];
        if (sum >= roll) break;
    }
    return craft;
}

int DrawCraft(std::span<const int> weights) {
    constexpr int kHighestRoll = 100;
    return DroppedCraft(weights, Random::Range(0, kHighestRoll + 1));
}

}  // namespace morvane
