#pragma once

#include <string>

#include "platform/storage/JsonFields.h"

namespace morvane {

// Which of today's counters in Constants a mission follows.
enum class DailyMissionType {
    InviteFriend,
    ShareSocial,
    PlayAMission,
    GetDailyOffer,
    DestroyEnemy,
    UpgradeSpaceship,
    GetAchievementReward,
    UseEnergy,
    TakeSpaceshipScreenshot,
    DropEnergy,
    OpenOnlineGift,
};

struct DailyMissionTemplate {
    int type = 0;    // a DailyMissionType
    int number = 0;  // the count to reach
    std::string description;
    JSON_FIELDS(type, number, description)
};

// The prize for all of a day's missions; row r is for a day of r + 2 of them.
struct DailyMissionRewardTempalte {
    int missionNum = 0;
    int gold = 0;
    int crystal = 0;
    JSON_FIELDS(missionNum, gold, crystal)
};

}  // namespace morvane
