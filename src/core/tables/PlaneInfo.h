#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

// One level of a craft, and the price of reaching it.
struct Upgrade {
    std::string upgrade;
    int attack = 0;
    int defend = 0;
    int energy = 0;  // HP
    float speed = 0;
    int gold = 0;
    int crystal = 0;
    JSON_FIELDS(upgrade, attack, defend, energy, speed, gold, crystal)
};

// One rank of a craft, and its skill.
struct UpgradeRank {
    int numberTier = 0;
    int cardRequire = 0;  // the cards that reach this rank; on row 0, those that unlock the craft
    std::string content;
    float value = 0;
    float time = 0;
    float cooldown = 0;
    JSON_FIELDS(numberTier, cardRequire, content, value, time, cooldown)
};

// One craft's table.
struct PlaneInfo {
    bool isReaded = false;
    float cost = 0;       // gold
    float cost_gems = 0;  // crystals
    std::string detail;   // "gold" or "crystal"; any other craft is unlocked with cards
    std::string name;
    std::string des;
    std::vector<UpgradeRank> rank;  // D, C, B, A, S
    std::vector<int> stageFindCard;
    std::vector<Upgrade> upgrade;  // row n - 1 is level n
    JSON_FIELDS(isReaded, cost, cost_gems, detail, name, des, rank, stageFindCard, upgrade)
};

}  // namespace morvane
