#pragma once

#include <string>

#include "driver/Sortie.h"

namespace morvane {

struct DriverOptions;

// Takes the sortie's craft from the menu into an online match against recorded plays, skipping the lobby.
void EnterMatch(Driver& driver, const Sortie& sortie, int players);

struct MatchReport {
    int place = 0;  // from 1
    int level = 0;
    int mapType = 0;
    int score = 0;
    int bestRival = 0;
    double seconds = 0.0;

    std::string ToJson() const;
};

// Plays the match that is loaded until its result shows.
MatchReport PlayMatch(Driver& driver, Pilot& pilot);

// Flies so many matches for every map, map type and tier, with pilots from clumsy to good in craft of that
// tier, and gives their records as the text of Json/Online/dataplay.
std::string RecordPlays(DriverOptions options, int playsEach);

}  // namespace morvane
