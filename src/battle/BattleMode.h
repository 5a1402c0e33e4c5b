#pragma once

#include "core/Constants.h"

namespace morvane {

inline bool IsTutorialLevel() {
    return Constants::currentLevel == Constants::kTutorialLevel;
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

// How much of the level's force has been destroyed; 0 on a level without enemies.
inline float KillShare() {
    const int total = Constants::currentTotalEnemy;
    return total > 0 ? static_cast<float>(Constants::totalHit) / static_cast<float>(total) : 0.0f;
}

}  // namespace morvane
