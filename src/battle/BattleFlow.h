#pragma once

#include <string_view>

namespace morvane {

// The ways in which a battle is halted, resumed and left, shared by its controller and its panels.

// Stops time, sound and the per-frame loops.
void HaltBattle();
void ResumeBattle();
// Lets sound through again, unless the player has switched it off.
void ResumeAudio();
void PlayMenuMusic();

// Every way out of a battle to another screen: the result screens, the pause panel's quit, the back key,
// the shortfall prompts, the end of the tutorial and of a match. After this frame the battle stands still
// behind the fade: no wave, wait or delayed step of it runs again, so nothing is won, lost or played on the
// way out. The next screen finds time running and the menu's music playing; the battle's ending goes with
// its scene.
void LeaveBattle(std::string_view scene);

// Takes the level's energy. When there is too little it takes none, and notes the lack for the popup.
bool PayLevelEnergy();
// The same for another try, unless it is free, showing the battle's popup when there is too little.
bool PayForRetry();

}  // namespace morvane
