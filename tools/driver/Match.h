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
    int gain = 0;   // in bets
    int level = 0;
    int mapType = 0;
    int score = 0;
    int bestRival = 0;
    double seconds = 0.0;            // on the match's clock
    std::optional<double> shotDown;  // when the craft fell before the clock ran out, on the match's clock

    std::string ToJson() const;
};

// Plays the match that is loaded until its result shows.
MatchReport PlayMatch(Driver& driver, Pilot& pilot);

// Flies so many plays for every map, map type and tier, one flight each by pilots from beginners to the
// expert in the tier's craft, and gives their records as the text of Json/Online/dataplay. Each map and map
// type is flown in a process of its own.
std::string RecordPlays(DriverOptions options, int playsEach);

// Flies so many duels with the casual pilot and the expert, and rooms of 4 and 10 with the casual pilot, for
// the starting craft and the craft of the tables of docs/balance.md, over the maps and map types, and gives
// how often each came first, what it gained a match in bets and how long the matches lasted, as Markdown;
// then the casual pilot's duels of each craft by map type. Each craft and kind of match is flown in a
// process of its own.
std::string MeasureRooms(DriverOptions options, int matchesEach);

}  // namespace morvane
