/*
 * Holds a snapshot of the progress, zero and empty until a caller fills it, which ToBytes turns
 * into JSON.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/storage/Json.h"

namespace morvane {

// The progress as it is handed to the games platform's saved games.
struct SaveData {
    int rocket = 0;
    int shield = 0;
    int support = 0;
    int levelCompleted = 0;
    int highScore = 0;
    int gold = 0;
    int energy = 0;
    int crystal = 0;
    int levelMissile = 0;
    int levelSupport = 0;
    int levelShield = 0;
    // Nothing here ties the lists to the number of craft or levels; whoever fills them decides
    // length and order.
    std::vector<int> levelPlane;
    std::vector<int> lockPlane;
    std::vector<int> levelScore;
    std::vector<int> starLevel;
    JSON_FIELDS(rocket, shield, support, levelCompleted, highScore, gold, energy, crystal, levelMissile,
                levelSupport, levelShield, levelPlane, lockPlane, levelScore, starLevel)

    static std::string ToBytes(const SaveData& data) { return Json::Write(data); }
};

}  // namespace morvane
