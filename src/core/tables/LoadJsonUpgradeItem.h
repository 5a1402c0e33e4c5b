#pragma once

#include <string>
#include <vector>

#include "core/tables/NearestRow.h"
#include "platform/scene/Component.h"
#include "platform/storage/JsonFields.h"

namespace morvane {

// Holds the three booster tables for the whole run. A row's cost is the price of reaching its level.
class LoadJsonUpgradeItem : public Component {
public:
    struct Missile {
        std::string upgrade;
        int cost = 0;  // crystals
        int attack = 0;
        int speed = 0;
        int number = 0;  // missiles to a use
        JSON_FIELDS(upgrade, cost, attack, speed, number)
    };

    struct Shield {
        std::string upgrade;
        int cost = 0;  // crystals
        int defend = 0;
        int duration = 0;
        JSON_FIELDS(upgrade, cost, defend, duration)
    };

    struct Support {
        std::string upgrade;
        int cost = 0;  // gold
        int attack = 0;
        float speed = 0;
        int duration = 0;
        JSON_FIELDS(upgrade, cost, attack, speed, duration)
    };

    template <class Row>
    struct Table {
        bool isReaded = false;
        std::vector<Row> upgrade;  // row n - 1 is level n
        JSON_FIELDS(isReaded, upgrade)

        int MaxLevel() const { return static_cast<int>(upgrade.size()); }
        // The nearest row for a level outside the table.
        const Row& AtLevel(int level) const { return RowOfLevel(upgrade, level); }
    };

    static inline Ref<LoadJsonUpgradeItem> instance;

    Table<Missile> upgradeMissile;
    Table<Support> upgradeSupport;
    Table<Shield> upgradeShield;

    void LoadUpgradeMissile();
    void LoadUpgradeShield();
    void LoadUpgradeSupport();

    void OnCreate() override;
};

}  // namespace morvane
