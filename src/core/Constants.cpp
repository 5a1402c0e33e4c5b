/*
 * Keeps the battle's tallies and carries them into the stored progress. Changes to score and hits
 * are also emitted as signals for the screens. SaveHighScore must run before ResetAll, which sets
 * lastscore to zero.
 */
#include "core/Constants.h"

#include <fmt/format.h>

#include "core/CoreSignals.h"

namespace morvane {

void Constants::AddScore(int score) {
    lastscore += score;
    CoreSignals::scoreChanged.Emit(lastscore);
}

std::string Constants::FormatScore(int score) {
    return fmt::format("{:03} {:03} {:03}", score / 1'000'000, score / 1'000 % 1'000, score % 1'000);
}

void Constants::IncreaseHit() {
    hit = SaturatingAdd(hit, 1);
    ++totalHit;
    CoreSignals::hitChanged.Emit(hit);
}

void Constants::SaveItem() {
    if (currentLevel == kTutorialLevel) return;
    SetRocket(totalRocketClick);
    SetShield(totalShieldClick);
    SetSupport(totalSupportClick);
}

void Constants::SaveHighScore() {
    // Levels count from 1 but their records from 0, so level 4 uses index 3.
    const int index = currentLevel - 1;
    // The level's record is written before the sum below, so that the total includes it.
    if (GetHighScore(index) < lastscore) SetHighScore(index, lastscore);
    int total = 0;
    for (int i = 0; i < kLevelCount; ++i) total = SaturatingAdd(total, GetHighScore(i));
    if (GetTotalHighScore() < total) SetTotalHighScore(total);
}

void Constants::SaveLevelComplete(int star) {
    SetLevelCompleted(currentLevel);
    const int index = currentLevel - 1;
    if (GetLevelStar(index) < star) SetLevelStar(index, star);
}

int Constants::GetStar() {
    // The counter is a shared field, so without this reset each call would add to the last result.
    countStar = 0;
    for (int i = 0; i < GetLevelCompleted(); ++i) countStar += GetLevelStar(i);
    return countStar;
}

void Constants::ResetAll() {
    isTutorialPause = won = lose = false;
    useNukeBomb = useRocket = useSupport = useShield = 0;
    countMiniBoss = countBoss = 0;
    countSaveMe = totalSaveMe = 0;
    lastscore = totalHit = 0;
    hit = mCrystalGetInGame = 0;
}

}  // namespace morvane
