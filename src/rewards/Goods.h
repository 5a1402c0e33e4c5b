#pragma once

#include <string>

namespace morvane {

enum class Good { Nothing, Gold, Crystals, Energy, Missiles, Crews, Shields, DoubleGold, Cards, Craft };

// Something that the player is given or pays with.
struct Goods {
    Good kind = Good::Nothing;
    int amount = 0;  // Of double gold, seconds.
    int craft = 0;   // Of cards or a craft, its index.
};

// Adds the goods to the save and to the values in memory, and refreshes what the menu shows of them.
void Grant(const Goods& goods);
// Grant in two halves, for a prize that is kept at once and shown later.
void Store(const Goods& goods);
void ShowGranted(const Goods& goods);
// Takes gold or crystals and refreshes the menu's header. False, taking nothing, when they fall short.
[[nodiscard]] bool Pay(Good currency, int price);

// Takes a craft's price in gold; the caller grants it. One that is already owned is refused with a toast, at
// no cost.
enum class CraftSale { Sold, AlreadyOwned, GoldShort };
CraftSale ChargeForCraft(int craft, int price);

const std::string& CraftName(int craft);

}  // namespace morvane
