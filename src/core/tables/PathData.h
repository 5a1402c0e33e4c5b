#pragma once

#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

struct PathData {
    int pathId = 0;
    int pathNumber = 0;  // how many paths a wave with this code uses
    JSON_FIELDS(pathId, pathNumber)
};

// The row of path code n is row n - 1.
struct ListPathData {
    bool isReaded = false;
    std::vector<PathData> pathData;
    JSON_FIELDS(isReaded, pathData)
};

}  // namespace morvane
