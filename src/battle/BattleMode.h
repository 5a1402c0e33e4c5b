#pragma once

#include "core/Constants.h"

namespace morvane {

inline bool IsTutorialLevel() {
    return Constants::currentLevel == 1;
}
inline bool IsEndlessBattle() {
    return Constants::isEnless == 1;
}
inline bool IsOnlineMatch() {
    return Constants::isplayonline == 1;
}
// The other two modes only borrow a level's number, so they must leave its records alone.
inline bool IsCampaignBattle() {
    return !IsEndlessBattle() && !IsOnlineMatch();
}

}  // namespace morvane
