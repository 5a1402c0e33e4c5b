#pragma once

namespace morvane {

class Text;

// What the menu's header and the level map's have in common. The countdown goes once energy is full.
void ShowBalances(Text& gold, Text& crystals, Text& energy, Text& countdown);
void ShowEnergyCountdown(Text& countdown, int seconds);

}  // namespace morvane
