/*
 * Turns the day's counters into mission progress by picking the one counter that matches the
 * mission's type, which isCompleted then compares with the template's number.
 */
#include "core/DailyMissionInfo.h"

#include "core/Constants.h"

namespace morvane {

// Overwrites doneCount rather than adding to it, so a repeated call doesn't count twice: with
// levelCompleteToday at 3, a PlayAMission mission gets 3 each time.
void DailyMissionInfo::UpdateProgress() {
    using enum DailyMissionType;
    // A type that no case names leaves doneCount as it was.
    switch (static_cast<DailyMissionType>(missionTemplate.type)) {
        case InviteFriend: doneCount = Constants::socialFriendInviteToday; break;
        case ShareSocial: doneCount = Constants::socialShareToday; break;
        case PlayAMission: doneCount = Constants::levelCompleteToday; break;
        case GetDailyOffer: doneCount = Constants::isGetBonusToday; break;
        case DestroyEnemy: doneCount = Constants::enemyDestroyedToday; break;
        case UpgradeSpaceship: doneCount = Constants::upgradeShipToday; break;
        case GetAchievementReward: doneCount = Constants::achievementRewardGetToday; break;
        case UseEnergy: doneCount = Constants::energyUsedToday; break;
        case TakeSpaceshipScreenshot: doneCount = Constants::screenshotTakenToday; break;
        case DropEnergy: doneCount = Constants::isDropEngineToZeroToday; break;
        case OpenOnlineGift: doneCount = Constants::onlineGiftOpenedToday; break;
    }
}

}  // namespace morvane
