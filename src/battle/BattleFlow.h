#pragma once

namespace morvane {

// The ways in which a battle is halted, resumed and left, shared by its controller and its panels.

// Stops time, sound and the per-frame loops.
void HaltBattle();
void ResumeBattle();
// Lets sound through again, unless the player has switched it off.
void ResumeAudio();
void PlayMenuMusic();

// Takes the level's energy for another try. When there is too little, shows the battle's popup instead.
bool PayForRetry();

}  // namespace morvane
