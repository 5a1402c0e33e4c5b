#pragma once

#include <vector>

#include "platform/storage/JsonFields.h"
#include "rewards/Goods.h"

namespace morvane {

// What one day of the login bonus pays; 0 is none.
struct BonusOption {
    static constexpr int EVIL_WINGS_INDEX = 6;  // The craft of `aircraft` and of `cardEvil`.

    int gold = 0;
    int crystal = 0;
    int shield = 0;
    int missle = 0;
    int support = 0;
    int energy = 0;
    int aircraft = 0;
    int cardYeallow = 0;
    int cardRed = 0;
    int cardEvil = 0;
    int cardStarfall = 0;

    // All that is positive, in the order in which it is shown.
    std::vector<Goods> Contents() const {
        std::vector<Goods> contents{{Good::Gold, gold},
                                    {Good::Crystals, crystal},
                                    {Good::Missiles, missle},
                                    {Good::Crews, support},
                                    {Good::Shields, shield},
                                    {Good::Energy, energy},
                                    {Good::Craft, aircraft, EVIL_WINGS_INDEX},
                                    {Good::Cards, cardYeallow, 0},
                                    {Good::Cards, cardRed, 1},
                                    {Good::Cards, cardEvil, EVIL_WINGS_INDEX},
                                    {Good::Cards, cardStarfall, 7}};
        std::erase_if(contents, [](const Goods& goods) { return goods.amount <= 0; });
        return contents;
    }

    JSON_FIELDS(gold, crystal, shield, missle, support, energy, aircraft, cardYeallow, cardRed, cardEvil,
                cardStarfall)
};

struct BonusItemTemplate {
    int day = 0;
    std::vector<BonusOption> options;  // Only the first is used.

    JSON_FIELDS(day, options)
};

}  // namespace morvane
