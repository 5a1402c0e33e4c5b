#pragma once

namespace morvane {

// What the end of a battle stored, for its result screen to show. It is stored in the frame in which the
// outcome is fixed, so that nothing the banner announces can be lost, whatever happens before the screen.
struct Booking {
    int score = 0;
    int stars = 0;      // of a win; stored only where the battle keeps the level's records
    int cardCraft = 0;  // of a win: the index of the craft whose cards dropped,
    int cardCount = 0;  // how many dropped,
    int cardTotal = 0;  // and how many of them the player now holds
};

// Each stores at once all that its ending records: for a win the level, its stars and high score, the
// quests, the card drop, and with either ending the item stocks and the counters.
Booking BookWin();
Booking BookLoss();

}  // namespace morvane
