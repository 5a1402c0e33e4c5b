#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace morvane {

struct Quest {
    std::string id;
    std::string name;
    int require = 0;
    int reward = 0;
    std::string rewardInfo;  // "star", "gold", "crystal" or "energy"
    std::string detail;      // the condition, such as "without shield"
    float index = 0;         // the fraction that "with HP" and "with enemy" ask for
    JSON_FIELDS(id, name, require, reward, rewardInfo, detail, index)
};

// A level's energy cost and quests. A first quest named "None" means that there are none.
struct QuestList {
    bool isReaded = false;
    int energy = 0;
    std::vector<Quest> listQuest;
    JSON_FIELDS(isReaded, energy, listQuest)
};

}  // namespace morvane
