#pragma once

namespace morvane {

class Driver;

// Whether a tutorial hint is waiting for a press, in the menus or in a battle.
bool HintWaits();

// Takes a moment to read it, then presses its OK button or where its hand points. Does nothing, and
// returns false, when none is waiting.
bool AnswerHint(Driver& driver);

}  // namespace morvane
