#pragma once

#include <string>

#include "core/tables/PlaneInfo.h"

namespace morvane {

// What the hangar's screens ask about the craft that Constants::currentPlane names.
struct CurrentCraft {
    // Its number less one, as the settings and the screens' lists count.
    static int Index();
    static const PlaneInfo& Table();

    static bool IsOwned();
    static int Level();
    static int MaxLevel();
    static int Rank();
    static int Cards();
    // To unlock it, or else to reach its next rank.
    static int CardsNeeded();

    // "Red Horn Lv.3"
    static std::string NameAndLevel();
    // "12/20", with the first number in red while it falls short.
    static std::string CardsText();

    // Hands its attack, defence and HP to the battle.
    static void PrepareForBattle();
};

}  // namespace morvane
