#pragma once

namespace morvane {

// The ways in which a battle is halted, resumed and left, shared by its controller and its panels.

// Stops time, sound and the per-frame loops.
void HaltBattle();
void ResumeBattle();
// Lets sound through again, unless the player has switched it off.
void ResumeAudio();
void PlayMenuMusic();

// Takes the level's energy. When there is too little it takes none, and notes the lack for the popup.
bool PayLevelEnergy();
// The same for another try, unless it is free, showing the battle's popup when there is too little.
bool PayForRetry();

}  // namespace morvane
