#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

// One kind of card chest.
struct BoxDetail {
    std::string name;
    std::string description;
    int cost = 0;        // crystals
    int timeReload = 0;  // seconds until the next free opening
    int numberMin = 0;
    int numberMax = 0;
    std::vector<int> rewardList;  // weights in per cent, by craft index
    JSON_FIELDS(name, description, cost, timeReload, numberMin, numberMax, rewardList)
};

// Row 0 is the common chest, row 1 the rare one.
struct BoxData {
    bool isReaded = false;
    std::vector<BoxDetail> boxList;
    JSON_FIELDS(isReaded, boxList)
};

}  // namespace morvane
