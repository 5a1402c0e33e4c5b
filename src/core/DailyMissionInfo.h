#pragma once

#include "core/tables/DailyMissionTemplate.h"

namespace morvane {

// One of today's missions.
struct DailyMissionInfo {
    int templateIndex = -1;
    DailyMissionTemplate missionTemplate;
    int doneCount = 0;

    bool isCompleted() const { return doneCount >= missionTemplate.number; }
    // Copies the counter of today that the mission follows into doneCount.
    void UpdateProgress();
};

}  // namespace morvane
