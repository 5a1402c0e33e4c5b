#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

struct Archievement {
    std::string id;
    std::string name;
    int reward = 0;  // crystals
    int require = 0;
    int progress = 0;
    JSON_FIELDS(id, name, reward, require, progress)
};

struct ArchievementList {
    bool isReaded = false;
    std::vector<Archievement> archiement;
    JSON_FIELDS(isReaded, archiement)
};

}  // namespace morvane
