#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/StoredProgress.h"
#include "core/tables/NearestRow.h"
#include "core/tables/PlaneInfo.h"
#include "platform/scene/Component.h"

namespace morvane {

// Holds the twelve craft tables for the whole run, and loads the daily missions' into Constants.
class LoadJsonUpgrade : public Component {
public:
    template <class T>
    using PerPlane = std::array<T, StoredProgress::kPlaneCount>;

    static inline Ref<LoadJsonUpgrade> instance;

    // By craft number less one. A craft whose table failed to load keeps its place, blank.
    PerPlane<PlaneInfo> planes;
    PerPlane<std::string> detail;
    PerPlane<float> cost{};
    PerPlane<float> cost_gems{};
    PerPlane<std::string> namePlane;

    // Loads the table of craft 1 to 12.
    void LoadDataUpgrade(int plane);
    void LoadDailyMissionData();
    void LoadDailyMissionRewardData();

    // The table of craft 1 to 12; a blank one for any other number.
    const PlaneInfo& Plane(int plane) const;
    // That craft's highest level.
    int NumberUpgradePlane(int currentPlaneSelect) const;

    // Of the selected craft. A level or rank outside its table reads the nearest row.
    int GetAttackPlaneByLevel(int level) const;
    int GetDefendPlaneByLevel(int level) const;
    int GetEnergyPlaneByLevel(int level) const;
    int GetCardRequireByPlane(int levelRank) const;
    const std::vector<UpgradeRank>& GetRankContent() const;
    std::vector<int> GetListStageFindCard() const;

    void OnCreate() override;

private:
    const PlaneInfo& Selected() const;
};

}  // namespace morvane
