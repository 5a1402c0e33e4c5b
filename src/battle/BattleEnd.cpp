/*
 * Decides how a battle ends and stores it in the flags of Constants. Win and Lose raise a flag and
 * then book the outcome; a later call to either finds the battle over and is refused.
 */
#include "battle/BattleEnd.h"

#include "battle/BattleMode.h"
#include "battle/GamePlayEventListener.h"
#include "core/Constants.h"
#include "online/OnlineManager.h"

namespace morvane {

BattleEnd::Outcome BattleEnd::Current() {
    if (Constants::won) return Outcome::Won;
    if (Constants::lose) return Outcome::Lost;
    return Outcome::GoingOn;
}

bool BattleEnd::Decided() {
    return Over() || (winDue_ && winDue_->Over());
}

bool BattleEnd::AwaitingRevive() {
    const Ref<GamePlayEventListener> battle = GamePlayEventListener::instance;
    return battle && battle->saveMePanel && battle->saveMePanel->Active();
}

bool BattleEnd::Win() {
    if (Over() || AwaitingRevive()) return false;
    // The flag goes up before the booking, so whatever runs during the booking already finds the
    // battle over.
    Constants::won = true;
    if (!IsOnlineMatch()) booking_ = BookWin();
    return true;
}

bool BattleEnd::Lose() {
    if (Over()) return false;
    Constants::lose = true;
    booking_ = BookLoss();
    return true;
}

bool BattleEnd::KeepsLevelRecord() {
    return IsCampaignBattle();
}

bool BattleEnd::RetryIsFree() {
    return IsEndlessBattle() && !IsOnlineMatch();
}

bool BattleEnd::WonMatch() {
    const OnlineManager& match = OnlineManager::getInstance();
    // Compares the player objects themselves. Without `me`, or with an empty list, the match does
    // not count as won.
    return match.me && !match.listplayers.empty() && match.listplayers.front().get() == match.me.Get();
}

}  // namespace morvane
