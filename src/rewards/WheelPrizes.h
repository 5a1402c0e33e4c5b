/*
 * Lists the prizes of the wheel and maps a random value to the slot that wins. Slots count from 1,
 * so slot n is kWheelPrizes[n - 1], and reordering the prizes also changes their odds.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/Duration.h"
#include "rewards/Goods.h"

namespace morvane {

struct WheelPrize {
    Goods goods;
    std::string_view toast;  // For cards, {} is the name of the craft that is drawn.
    bool celebrated = false;
};

// Slots 1 to 12.
inline constexpr std::array kWheelPrizes{
    WheelPrize{{Good::Gold, 200}, "200 GOLD RECEIVED !", true},
    WheelPrize{{Good::DoubleGold, kSecondsPerHour}, "1H X2 GOLD RECEIVED !", true},
    WheelPrize{{Good::Crews, 2}, "2 GALACTIC CREWS RECEIVED !"},
    WheelPrize{{Good::Shields, 2}, "2 SHIELDS RECEIVED !"},
    WheelPrize{{Good::Missiles, 2}, "2 MISSILES RECEIVED !"},
    WheelPrize{{Good::Cards, 30}, "30 {} CARDS RECEIVED !"},
    WheelPrize{{Good::Gold, 500}, "500 GOLD RECEIVED !"},
    WheelPrize{{Good::Gold, 15000}, "15.000 GOLD RECEIVED !"},
    WheelPrize{{Good::Crystals, 100}, "100 CRYSTAL RECEIVED !"},
    WheelPrize{{Good::Energy, 15}, "15 ENERGIES RECEIVED !"},
    WheelPrize{{}, "SORRY ! GOOD LUCK NEXT TIME !"},
    WheelPrize{{Good::Crystals, 2}, "2 CRYSTALS RECEIVED !", true},
};

// Twelve prizes give 30 degrees each, whatever their odds.
inline constexpr float kWheelSectorDegrees = 360.0f / kWheelPrizes.size();

// The slot that a random value from 0 to 1 wins.
constexpr int WheelSlotFor(float value) {
    // The limits must rise, since the first one above the value wins: 0.5 passes 0.432 and stops
    // at 0.54, slot 5. The first nine entries are 0.108 wide each; slot 6 gets 0.008 and slot 8
    // gets 0.01.
    constexpr std::pair<float, int> kBelow[] = {{0.108f, 1},  {0.216f, 2},  {0.324f, 3}, {0.432f, 4},
                                                {0.54f, 5},   {0.648f, 10}, {0.756f, 7}, {0.864f, 12},
                                                {0.972f, 11}, {0.98f, 6},   {0.99f, 8}};
    for (const auto& [limit, slot] : kBelow) {
        if (value < limit) return slot;
    }
    // What remains, from 0.99 up to and including 1.
    return 9;
}

}  // namespace morvane
