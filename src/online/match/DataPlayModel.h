#pragma once

#include <deque>
#include <string>

#include "platform/storage/JsonFields.h"

namespace morvane {

// One recorded match: who flew it, where, and the score after each second.
struct DataPlayModel {
    int idxPlane = 0;
    int levelPlane = 0;
    int rankPlane = 0;
    int mapid = 0;
    int maptype = 0;
    int levelPlay = 5;  // The battle's level.
    int levelPlayer = 0;
    int gold = 0;        // After the bet was taken.
    std::string socres;  // The series, joined by commas. Stored plays spell the key this way.
    JSON_FIELDS(idxPlane, levelPlane, rankPlane, mapid, maptype, levelPlay, levelPlayer, gold, socres)

    std::deque<int> listScore;  // The same, parsed. A replay uses it up from the front.

    // Begins the local player's record of the match that is starting.
    void init();
    // Fills listScore from socres. False if that holds anything but numbers.
    bool parlistScore();
    std::string todatapost() const;
};

}  // namespace morvane
