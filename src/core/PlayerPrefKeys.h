#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <string>
#include <string_view>

// The settings keys of the login bonus, today's missions and their counters, the time the game was left,
// the day of the last daily reset, VIP and the share timer. Each is spelt here alone. They are a stored
// format: changing one loses what every save holds under it.
namespace morvane::PlayerPrefKeys {

inline constexpr std::string_view loginDayInRow = "loginDayInRow";
inline constexpr std::string_view loginDayGet = "lgd";
inline constexpr std::string_view lastLoginDay = "lastLoginDay";
inline constexpr std::string_view hasTodayMission = "hasTodayMission";
inline constexpr std::string_view dailymissionList = "dailymissionList";
inline constexpr std::string_view dailymissionTemplateIndex = "TemplateIndex";
inline constexpr std::string_view dailymissionDoneCount = "DoneCount";
inline constexpr std::string_view dailymissionNo = "dailymissionNo";
inline constexpr std::string_view getTodayMissionReward = "getTodayMissionReward";
inline constexpr std::string_view levelCompleteToday = "levelCompleteToday";
inline constexpr std::string_view socialFriendInviteToday = "socialFriendInviteToday";
inline constexpr std::string_view socialShareToday = "socialShareToday";
inline constexpr std::string_view enemyDestroyedToday = "enemyDestroyedToday";
inline constexpr std::string_view upgradeShipToday = "upgradeShipToday";
inline constexpr std::string_view energyUsedToday = "energyUsedToday";
inline constexpr std::string_view screenshotTakenToday = "screenshotTakenToday";
inline constexpr std::string_view onlineGiftOpenedToday = "onlineGiftOpenedToday";
inline constexpr std::string_view isDropEngineToZeroToday = "isDropEngineToZeroToday";
inline constexpr std::string_view achievementRewardGetToday = "achievementRewardGetToday";
inline constexpr std::string_view quitTime = "quitTime";
inline constexpr std::string_view dailyResetDay = "dailyResetDay";
inline constexpr std::string_view vipTimes = "vipTimes";
inline constexpr std::string_view timeShareFb = "TimeFb";

// The key of a field of today's mission `index` (from 0): the list's name, the index, then the field,
// as in "dailymissionList2DoneCount".
inline std::string DailyMissionKey(std::size_t index, std::string_view field) {
    return fmt::format("{}{}{}", dailymissionList, index, field);
}

}  // namespace morvane::PlayerPrefKeys
