#include "core/tables/LoadJsonUpgrade.h"

#include <fmt/format.h>

#include "core/Constants.h"
#include "core/tables/LoadJson.h"
#include "core/tables/LoadTable.h"
#include "platform/scene/Persistent.h"

namespace morvane {

void LoadJsonUpgrade::LoadDataUpgrade(int plane) {
    const auto index = static_cast<std::size_t>(plane - 1);
    PlaneInfo& table = planes.at(index);
    if (!LoadTable(fmt::format("{}/Plane/Plane{}", LoadJson::pathJson, plane), table)) return;
    detail[index] = table.detail;
    cost[index] = table.cost;
    cost_gems[index] = table.cost_gems;
    namePlane[index] = table.name;
}

void LoadJsonUpgrade::LoadDailyMissionData() {
    LoadTable("Json/DailyMission", Constants::dailyMissionTempList);
}

void LoadJsonUpgrade::LoadDailyMissionRewardData() {
    LoadTable("Json/DailyMissionReward", Constants::dailyMissionRewardTempList);
}

const PlaneInfo& LoadJsonUpgrade::Plane(int plane) const {
    static const PlaneInfo kBlank;
    return plane >= 1 && plane <= Constants::kPlaneCount ? planes[static_cast<std::size_t>(plane - 1)]
                                                         : kBlank;
}

int LoadJsonUpgrade::NumberUpgradePlane(int currentPlaneSelect) const {
    return static_cast<int>(Plane(currentPlaneSelect).upgrade.size());
}

int LoadJsonUpgrade::GetAttackPlaneByLevel(int level) const {
    return RowOfLevel(Selected().upgrade, level).attack;
}

int LoadJsonUpgrade::GetDefendPlaneByLevel(int level) const {
    return RowOfLevel(Selected().upgrade, level).defend;
}

int LoadJsonUpgrade::GetEnergyPlaneByLevel(int level) const {
    return RowOfLevel(Selected().upgrade, level).energy;
}

int LoadJsonUpgrade::GetCardRequireByPlane(int levelRank) const {
    return NearestRow(Selected().rank, levelRank).cardRequire;
}

const std::vector<UpgradeRank>& LoadJsonUpgrade::GetRankContent() const {
    return Selected().rank;
}

std::vector<int> LoadJsonUpgrade::GetListStageFindCard() const {
    return Selected().stageFindCard;
}

void LoadJsonUpgrade::OnCreate() {
    ClaimPersistent(instance, *this);
}

const PlaneInfo& LoadJsonUpgrade::Selected() const {
    return Plane(Constants::currentPlane);
}

}  // namespace morvane
