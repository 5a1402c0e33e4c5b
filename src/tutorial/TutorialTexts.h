#pragma once

#include <string_view>

namespace morvane {

enum class SystemLanguage;

// The texts that exist in all the game's languages. The English ones stand in the scenes.
enum class TextId {
    EliteChests = 1,
    Steering,
    Meteors,
    Crew,
    Missiles,
    Boss,
    Farewell,
    NotEnoughCrystals,
    SaveMe,
    SaveMeButton,
    BackToMenu,
    Repaired,
    Skip,
    Greeting,
    PowerUp,
    AdvertCrystals,
    GiftCode,
    Endless,
    RulesForTwo,
    RulesForFour,
    RulesForTen,
};

// Empty where the English text stays.
std::string_view Translation(TextId id, SystemLanguage language);

}  // namespace morvane
