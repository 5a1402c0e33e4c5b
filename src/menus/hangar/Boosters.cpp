#include "menus/hangar/Boosters.h"

#include "core/Constants.h"
#include "core/tables/LoadJsonUpgradeItem.h"

namespace morvane {
namespace {

using fmt::to_string;

const LoadJsonUpgradeItem& Tables() {
    return *LoadJsonUpgradeItem::instance;
}

BoosterLevel MissileAt(int level) {
    const auto& row = Tables().upgradeMissile.AtLevel(level);
    return {row.upgrade, row.cost, {to_string(row.attack), to_string(row.speed), to_string(row.number)}};
}

BoosterLevel SupportAt(int level) {
    const auto& row = Tables().upgradeSupport.AtLevel(level);
    return {row.upgrade, row.cost, {to_string(row.attack), to_string(row.speed), to_string(row.duration)}};
}

BoosterLevel ShieldAt(int level) {
    const auto& row = Tables().upgradeShield.AtLevel(level);
    return {row.upgrade, row.cost, {to_string(row.defend), "", to_string(row.duration)}};
}

template <void (*Store)(int)>
void StoreAndReload(int level) {
    Store(level);
    LoadBoosterLevels();
}

constexpr std::array kBoosters{
    Booster{.name = "MISSILE",
            .currency = Currency::Crystals,
            .valueNames = {"ATK:", "SPEED:", "NUMBER:"},
            .Stock = Constants::GetRocket,
            .Level = Constants::GetLevelMissile,
            .SetLevel = StoreAndReload<Constants::SetLevelMissile>,
            .MaxLevel = [] { return Tables().upgradeMissile.MaxLevel(); },
            .At = MissileAt},
    Booster{.name = "GALACTIC CREW",
            .currency = Currency::Gold,
            .valueNames = {"ATK:", "SPEED:", "TIME:"},
            .Stock = Constants::GetSupport,
            .Level = Constants::GetLevelSupport,
            .SetLevel = StoreAndReload<Constants::SetLevelSupport>,
            .MaxLevel = [] { return Tables().upgradeSupport.MaxLevel(); },
            .At = SupportAt},
    Booster{.name = "SHIELD",
            .currency = Currency::Crystals,
            .valueNames = {"DEF:", "", "TIME:"},
            .Stock = Constants::GetShield,
            .Level = Constants::GetLevelShield,
            .SetLevel = StoreAndReload<Constants::SetLevelShield>,
            .MaxLevel = [] { return Tables().upgradeShield.MaxLevel(); },
            .At = ShieldAt},
};

}  // namespace

const Booster& Booster::Of(TypeUpgradeItem type) {
    return kBoosters.at(static_cast<std::size_t>(type) - 1);
}

void LoadBoosterLevels() {
    Constants::levelMissile = Constants::GetLevelMissile();
    Constants::levelSupport = Constants::GetLevelSupport();
    Constants::levelShield = Constants::GetLevelShield();
}

void LoadBoosterStocks() {
    Constants::totalRocketClick = Constants::GetRocket();
    Constants::totalSupportClick = Constants::GetSupport();
    Constants::totalShieldClick = Constants::GetShield();
}

}  // namespace morvane
