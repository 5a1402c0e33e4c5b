#pragma once

#include <iosfwd>

namespace morvane {

class Driver;

// Follows a playtest script, a step a line (see docs/playtest.md), writing what it prints to `out`.
// Throws StepFailure, naming the line, at the first step that is unknown or fails.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace morvane
