/*
 * Stores the outcome of a battle and returns the figures for the result screen. A win first
 * settles quests and stars, then the high score and the card drop; both endings finish in
 * BookBattle, which updates the shared counters and emits the booked signal. A tutorial win
 * returns early, so it reaches neither the counters nor the signal.
 */
#include "battle/results/Booking.h"

#include "battle/BattleEnd.h"
#include "battle/BattleMode.h"
#include "battle/GamePlayEventListener.h"
#include "battle/results/CardDrop.h"
#include "battle/results/PopupWinControl.h"
#include "battle/results/QuestController.h"
#include "core/Saturating.h"
#include "menus/CardDrops.h"
#include "platform/base/Random.h"
#include "rewards/DailyMissionController.h"
#include "rewards/KESHAchievementWrapper.h"
#include "rewards/KESHMissionWrapper.h"

namespace morvane {
namespace {

void CountBattle() {
    ++KESHAchievementWrapper::m3_Col_Battle;
    ++KESHMissionWrapper::m2_Col_Battle;
}

// Pays the level's quests that the battle met; returns the star quests among them that were met first now.
int JudgeQuests(int& starQuests) {
    const Ref<QuestController> judge = QuestController::instance;
    if (!judge) return 0;
    // Quest ids start at 1, in list order.
    int id = 0;
    for (const Quest& quest : judge->quest.listQuest) {
        judge->SaveQuest(++id, quest.detail);
        // The tutorial handles its first quest only and leaves before counting, so starQuests
        // stays 0.
        if (IsTutorialLevel()) break;
        // Counts the star quests the level has, met or not; StarsEarned uses this number to pick
        // its rule.
        if (quest.rewardInfo == "star") ++starQuests;
    }
    return judge->starReceived;
}

void StoreStars(Booking& booking) {
    int starQuests = 0;
    // Where no level record is kept, both counts stay 0 and the stars depend on the revives alone.
    const int questsMet = BattleEnd::KeepsLevelRecord() ? JudgeQuests(starQuests) : 0;
    booking.stars = PopupWinControl::StarsEarned(starQuests, questsMet,
                                                 IsTutorialLevel() ? 0 : Constants::countSaveMe.Value());
    // StarsEarned gives 0 for three or more star quests, and then nothing is saved.
    if (BattleEnd::KeepsLevelRecord() && booking.stars > 0) Constants::SaveLevelComplete(booking.stars);
}

void DropCards(Booking& booking) {
    const StageDrop& row = CardDropsOf(Constants::currentLevel);
    booking.cardCraft = DrawCraft(row.dropCard);
    // Range leaves out its upper end, hence the + 1: limits of 2 and 4 give 2, 3 or 4 cards.
    booking.cardCount = Random::Range(row.easyMin, row.easyMax + 1);
    Constants::AddCardCollectPlane(booking.cardCraft, booking.cardCount);
    // Read after the cards are added, so the total includes this drop.
    booking.cardTotal = Constants::GetCardCollectPlane(booking.cardCraft);
}

// What either ending records.
Booking BookBattle(Booking booking) {
    Constants::SaveItem();
    Constants::levelCompleteToday = SaturatingAdd(Constants::levelCompleteToday, 1);
    Constants::enemyDestroyedToday = SaturatingAdd(Constants::enemyDestroyedToday, Constants::totalHit);
    RefreshDailyMissions();
    Constants::SetWinCount(SaturatingAdd(Constants::GetWinCount(), 1));
    Constants::SetLevelPlayedAmount(SaturatingAdd(Constants::GetLevelPlayedAmount(), 1));
    // Emitted last, so that listeners find the counters above already updated.
    BattleEnd::booked.Emit();
    return booking;
}

}  // namespace

Booking BookWin() {
    Booking booking{.score = Constants::lastscore};
    StoreStars(booking);
    // The tutorial ends in the menu, with its stars and nothing else.
    if (IsTutorialLevel()) return booking;

    // Only these win and battle counts depend on countRewardSaveMe being 0; the high score, the
    // cards and the shared counters follow either way.
    if (GamePlayEventListener::instance->countRewardSaveMe == 0) {
        ++KESHAchievementWrapper::m2_Col_Wins;
        ++KESHMissionWrapper::m1_Col_Win;
        CountBattle();
    }
    if (BattleEnd::KeepsLevelRecord()) Constants::SaveHighScore();
    DropCards(booking);
    return BookBattle(booking);
}

Booking BookLoss() {
    CountBattle();
    ++Constants::loseCount;
    return BookBattle({.score = Constants::lastscore});
}

}  // namespace morvane
