/*
 * Plans which craft to fly and what to buy for it, without spending anything. For each craft,
 * PlanFor takes a fresh copy of the balances, pays for the unlock if one is needed, then buys
 * upgrades in order until the gold runs out. Plan compares the strength that each craft would
 * reach and keeps the best.
 */
#include "driver/Shopping.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "core/Constants.h"
#include "core/tables/LoadJsonUpgrade.h"

namespace morvane {
namespace {

using Pay = Shopping::Pay;

// How many hits a second each craft lands on a boss at each level, which its attack alone doesn't tell.
constexpr std::array<std::array<int, 8>, Constants::kPlaneCount> kHitRates{{
    {4, 8, 16, 17, 17, 35, 38, 38},
    {8, 8, 16, 17, 24, 26, 41, 41},
    {8, 8, 8, 17, 17, 19, 34, 34},
    {11, 12, 19, 21, 21, 34, 38, 38},
    {7, 7, 14, 15, 16, 23, 26, 26},
    {2, 2, 7, 7, 7, 15, 16, 16},
    {6, 7, 13, 14, 14, 29, 33, 33},
    {8, 8, 8, 16, 17, 18, 32, 36},
    {6, 6, 8, 8, 9, 9, 9, 9},
    {8, 16, 16, 18, 18, 20, 42, 42},
    {4, 5, 5, 5, 8, 8, 15, 15},
    {4, 4, 9, 9, 4, 4, 8, 8},
}};

// A new craft must be this much better to be worth its price.
constexpr double kWorthAChange = 1.1;
// An exponent: four times the HP makes a craft about 2.8 times as strong, while four times the
// attack makes it 4 times as strong.
constexpr double kWeightOfHp = 0.75;

struct Purse {
    int gold = Constants::GetCoin();
    int crystals = Constants::GetCrystal();

    // Leaves the balance alone if it can't cover the price.
    static bool Take(int& balance, float price) {
        if (static_cast<float>(balance) < price) return false;
        balance -= static_cast<int>(price);
        return true;
    }
};

// Pay::Nothing means that the craft is already open, nullopt that it is out of reach. Crafts count
// from 1, but the save's indices from 0. Gold is tried last, which leaves it for upgrades where
// cards or crystals will do.
std::optional<Pay> Unlock(int craft, Purse& purse) {
    const PlaneInfo& table = LoadJsonUpgrade::instance->Plane(craft);
    if (craft == 1 || Constants::GetLockPlane(craft - 1) != 0) return Pay::Nothing;
    if (Constants::GetCardCollectPlane(craft - 1) >= table.rank.front().cardRequire) return Pay::Cards;
    if (table.detail != "card" && Purse::Take(purse.crystals, table.cost_gems)) return Pay::Crystals;
    if (table.detail == "gold" && Purse::Take(purse.gold, table.cost)) return Pay::Gold;
    return std::nullopt;
}

// Takes one craft as far as the purse goes.
std::optional<Shopping> PlanFor(int craft) {
    Purse purse;
    const std::optional<Pay> unlock = Unlock(craft, purse);
    if (!unlock) return std::nullopt;

    Shopping plan{craft, *unlock};
    const std::span<const Upgrade> rows = LoadJsonUpgrade::instance->Plane(craft).upgrade;
    // The level is also the index of the next row to buy: at level 4, rows[4] leads to level 5.
    // Rows can't be skipped, so the first one too dear ends the plan.
    for (const Upgrade& row : rows.subspan(static_cast<std::size_t>(Constants::GetLevelPlane(craft - 1)))) {
        if (!Purse::Take(purse.gold, static_cast<float>(row.gold))) break;
        ++plan.upgrades;
    }
    return plan;
}

}  // namespace

// Levels count from 1, and at() throws for one outside the tables.
double Shopping::Strength(int craft, int level) {
    const Upgrade& row = LoadJsonUpgrade::instance->Plane(craft).upgrade.at(level - 1);
    return static_cast<double>(kHitRates[craft - 1].at(level - 1)) * row.attack *
           std::pow(row.energy, kWeightOfHp);
}

Shopping Shopping::Plan() {
    Shopping best;
    double most = 0.0;
    for (int craft = 1; craft <= Constants::kPlaneCount; ++craft) {
        const std::optional<Shopping> plan = PlanFor(craft);
        if (!plan) continue;
        const int level = Constants::GetLevelPlane(craft - 1) + plan->upgrades;
        // A craft of strength 108 counts as 98.2 and loses to a current one of 100. On a tie the
        // lower number stays, and if nothing can be planned the result is craft 1 with no
        // purchases.
        const double worth =
            Strength(craft, level) / (craft == Constants::currentPlane ? 1.0 : kWorthAChange);
        if (worth > most) std::tie(most, best) = std::pair(worth, *plan);
    }
    return best;
}

}  // namespace morvane
