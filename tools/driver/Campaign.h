#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "driver/Pilot.h"
#include "driver/Sortie.h"

namespace morvane {

// A player's way through the campaign, by the real screens: hangar, map, battle, result, and round again.
// It spends only what its battles have paid, and takes no revive, advert, chest or bonus.
class Campaign {
public:
    struct Battle {
        int level = 0;
        int attempt = 0;
        int craft = 0;
        int craftLevel = 0;
        int rank = 0;
        int fullHp = 0;
        bool rested = false;  // the player had to go away and wait for energy first
        BattleReport report;

        std::string ToJson() const;
    };

    Campaign(Driver& driver, Pilot pilot) : driver_(driver), pilot_(std::move(pilot)) {}

    // Plays the first level that isn't yet won, from the menu and back to it.
    Battle PlayNext();
    // Throws StepFailure if some level seems out of reach.
    void PlayToTheEnd(const std::function<void(const Battle&)>& afterEach);

private:
    bool RestIfTired(int level);
    void VisitHangar();
    void TurnTo(int craft);
    void RankUp();
    void TakeOff(int level);
    void LeaveResult(bool won);
    void Press(std::string_view name);

    Driver& driver_;
    Pilot pilot_;
    int lastLevel_ = 0;
    int attempt_ = 0;
};

}  // namespace morvane
