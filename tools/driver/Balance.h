#pragma once

#include <string>

namespace morvane {

struct DriverOptions;

// Plays the campaign on the options' seed and the next two, checks that neither idling nor the starting
// craft would have done, flies endless runs with the campaign's craft, a strong craft's first minutes of it,
// the first craft's and the expert's with the best craft, and gives the tables of docs/balance.md.
std::string MeasureBalance(DriverOptions options);

}  // namespace morvane
