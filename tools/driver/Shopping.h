#pragma once

namespace morvane {

// What a thrifty player does in the hangar: it flies the strongest craft that its purse can reach.
struct Shopping {
    enum class Pay { Nothing, Cards, Crystals, Gold };

    int craft = 1;
    Pay unlock = Pay::Nothing;
    int upgrades = 0;  // paid in gold; crystals are saved for the next craft

    // From the save and the price lists.
    static Shopping Plan();
    // Firepower counts for more than HP, since pattern bullets take a share of whatever HP there is.
    static double Strength(int craft, int level);
};

}  // namespace morvane
