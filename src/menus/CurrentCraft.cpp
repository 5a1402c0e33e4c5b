#include "menus/CurrentCraft.h"

#include "core/Constants.h"
#include "core/tables/LoadJsonUpgrade.h"

namespace morvane {

int CurrentCraft::Index() {
    return Constants::currentPlane - 1;
}

const PlaneInfo& CurrentCraft::Table() {
    return LoadJsonUpgrade::instance->Plane(Constants::currentPlane);
}

bool CurrentCraft::IsOwned() {
    return Index() == 0 || Constants::GetLockPlane(Index()) != 0;
}

int CurrentCraft::Level() {
    return Constants::GetLevelPlane(Index());
}

int CurrentCraft::MaxLevel() {
    return LoadJsonUpgrade::instance->NumberUpgradePlane(Constants::currentPlane);
}

int CurrentCraft::Rank() {
    return Constants::GetLevelRankPlane(Index());
}

int CurrentCraft::Cards() {
    return Constants::GetCardCollectPlane(Index());
}

int CurrentCraft::CardsNeeded() {
    return LoadJsonUpgrade::instance->GetCardRequireByPlane(IsOwned() ? Rank() + 1 : Rank());
}

std::string CurrentCraft::NameAndLevel() {
    return fmt::format("{} Lv.{}", Table().name, Level());
}

std::string CurrentCraft::CardsText() {
    if (Cards() < CardsNeeded()) return fmt::format("<color=red>{}</color>/{}", Cards(), CardsNeeded());
    return fmt::format("{}/{}", Cards(), CardsNeeded());
}

void CurrentCraft::PrepareForBattle() {
    const LoadJsonUpgrade& tables = *LoadJsonUpgrade::instance;
    Constants::attackPlane = tables.GetAttackPlaneByLevel(Level());
    Constants::defendPlane = tables.GetDefendPlaneByLevel(Level());
    Constants::energyPlane = tables.GetEnergyPlaneByLevel(Level());
}

}  // namespace morvane
