/*
 * Reads each booster table from its own JSON resource; OnCreate only claims the instance, so until
 * a table's load has succeeded it is empty and AtLevel gives a blank row.
 */
#include "core/tables/LoadJsonUpgradeItem.h"

#include "core/tables/LoadTable.h"
#include "platform/scene/Persistent.h"

namespace morvane {

void LoadJsonUpgradeItem::LoadUpgradeMissile() {
    LoadTable("Json/Item/ItemMissile", upgradeMissile);
}

void LoadJsonUpgradeItem::LoadUpgradeShield() {
    LoadTable("Json/Item/ItemShield", upgradeShield);
}

void LoadJsonUpgradeItem::LoadUpgradeSupport() {
    LoadTable("Json/Item/ItemSupport", upgradeSupport);
}

void LoadJsonUpgradeItem::OnCreate() {
    ClaimPersistent(instance, *this);
}

}  // namespace morvane
