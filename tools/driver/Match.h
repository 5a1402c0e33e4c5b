#pragma once

#include <optional>
#include <string>

#include "driver/Sortie.h"

namespace morvane {

struct DriverOptions;

struct MatchVenue {
    int map = 1;  // 1 to 5
    int mapType = 0;
};

// Takes the sortie's craft from the menu into an online match against recorded plays, skipping the lobby.
// Without a venue, the match draws one as the lobby's does.
void EnterMatch(Driver& driver, const Sortie& sortie, int players, std::optional<MatchVenue> venue = {});

// Takes the craft that is equipped into a two-player match against a rival who always leads and never falls,
// so that the match lasts as long as the craft does.
void EnterMatchAgainstTheLeader(Driver& driver, MatchVenue venue);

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

// Flies so many matches for every map, map type and tier, by beginners in the tier's weakest craft and good
// pilots in its strongest, and gives their records as the text of Json/Online/dataplay. Each map and map type
// is flown in a process of its own.
std::string RecordPlays(DriverOptions options, int playsEach);

// Flies the casual pilot in so many rooms of 4 and of 10 on each map type, for the starting craft and the
// craft of the two-player table, and gives how often it came first of 4 and in the paid places of 10, as the
// Markdown table of docs/balance.md. Each craft is flown in a process of its own.
std::string MeasureRooms(DriverOptions options, int matchesEach);

}  // namespace morvane
