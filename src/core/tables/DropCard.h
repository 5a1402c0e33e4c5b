#pragma once

#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

// The cards won on one level.
struct StageDrop {
    int stageNumber = 0;
    int easyMin = 0;
    int easyMax = 0;
    int hardMin = 0;
    int hardMax = 0;
    int hellMin = 0;
    int hellMax = 0;
    std::vector<int> dropCard;  // weights in per cent, by craft index
    JSON_FIELDS(stageNumber, easyMin, easyMax, hardMin, hardMax, hellMin, hellMax, dropCard)
};

// Row n - 1 belongs to campaign level n.
struct DropCard {
    bool isReaded = false;
    std::vector<StageDrop> stageList;
    JSON_FIELDS(isReaded, stageList)
};

}  // namespace morvane
