#pragma once

#include <array>
#include <string>
#include <string_view>

#include "menus/hangar/Price.h"
#include "platform/scene/Component.h"

namespace morvane {

enum class TypeUpgradeItem { typeMissile = 1, typeSupport, typeShield };

inline constexpr std::array kBoosterTypes{TypeUpgradeItem::typeMissile, TypeUpgradeItem::typeSupport,
                                          TypeUpgradeItem::typeShield};

// One level of a booster, as the panels word it. A booster with two values leaves the middle one empty.
struct BoosterLevel {
    std::string label;
    int cost = 0;  // Of reaching this level.
    std::array<std::string, 3> values;
};

// The missile, the galactic crew or the shield, behind one face for the panels that show all three.
struct Booster {
    std::string_view name;
    Currency currency;
    std::array<std::string_view, 3> valueNames;

    int (*Stock)();
    int (*Level)();
    // In memory and in the save.
    void (*SetLevel)(int level);
    int (*MaxLevel)();
    BoosterLevel (*At)(int level);

    static const Booster& Of(TypeUpgradeItem type);

    bool IsAtMaximum() const { return Level() >= MaxLevel(); }
};

// Copy the save's values into those that a battle works with.
void LoadBoosterLevels();
void LoadBoosterStocks();

// Loads the stocks when it starts.
class UIShowControl final : public Component {
public:
    void OnStart() override { LoadBoosterStocks(); }
};

}  // namespace morvane
