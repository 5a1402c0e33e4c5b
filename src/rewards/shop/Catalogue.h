/*
 * Defines the shop's stock as compile-time constants: packs priced in crystals, grouped by what
 * they give, then the rewards for videos, and the craft priced in gold.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/Duration.h"
#include "rewards/Goods.h"

// What the shop sells. An offer's id is its place in its list, from 1.
namespace morvane::catalogue {

// Priced in crystals.
struct Pack {
    Goods goods;
    int fullPrice;
    int reducedPrice;
    std::string_view receipt;
};

// The order matters, because ids come from it: double gold is 4, and a pack put in before it would
// make it 5. Its amount is a time in seconds, 12 * 3600 = 43200.
inline constexpr std::array kItems{
    Pack{{Good::Missiles, 3}, 10, 9, "3 MISSILES"},
    Pack{{Good::Crews, 3}, 10, 9, "3 GALACTIC CREWS"},
    Pack{{Good::Shields, 3}, 10, 9, "3 SHIELDS"},
    Pack{{Good::DoubleGold, 12 * kSecondsPerHour}, 35, 30, "X2 GOLDS IN 12H"},
};
inline constexpr std::array kGold{
    Pack{{Good::Gold, 5000}, 40, 36, "5000 GOLD"},
    Pack{{Good::Gold, 10000}, 70, 63, "10000 GOLD"},
    Pack{{Good::Gold, 15000}, 100, 90, "15000 GOLD"},
};
// Both prices are equal here, so a reduction changes nothing for energy.
inline constexpr std::array kEnergy{
    Pack{{Good::Energy, 5}, 20, 20, "5 ENERGY"},
    Pack{{Good::Energy, 20}, 68, 68, "20 ENERGY"},
    Pack{{Good::Energy, 50}, 160, 160, "50 ENERGY"},
};

// For watching a video.
struct Video {
    int id;
    Goods goods;
};

inline constexpr Video kGoldVideo{4, {Good::Gold, 400}};
inline constexpr Video kCrystalVideo{4, {Good::Crystals, 20}};
inline constexpr Video kEnergyVideo{0, {Good::Energy, 20}};
inline constexpr Goods kWindowVideo{Good::Crystals, 2};

// Priced in gold.
struct Craft {
    int id;
    int index;
    int price;
};

inline constexpr std::array kCraft{Craft{4, 11, 300000}, Craft{5, 10, 200000}};

}  // namespace morvane::catalogue
