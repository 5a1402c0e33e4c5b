#pragma once

#include <string_view>

namespace morvane {

// The books of one of the three items that the player takes into battle.
class BattleItem {
public:
    // As Constants::buyMoreItem numbers them.
    enum Kind { kMissile = 1, kCrew, kShield };

    explicit BattleItem(int kind) : kind_(static_cast<Kind>(kind)) {}

    std::string_view Name() const;

    // Changes the stock, stores it and shows it on the item's button.
    void Add(int amount) const;
    // Takes one if it can be used now. With none left, offers to sell more.
    bool Spend(bool inUse) const;

private:
    Kind kind_;
};

}  // namespace morvane
