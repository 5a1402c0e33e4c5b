/*
 * Keeps an account's standing in Settings and raises its level as points come in. Save and Load
 * walk the same table of numbers, and AddXp saves after every gain.
 */
#include "online/match/PlayerModel.h"

#include <fmt/core.h>

#include "platform/storage/Settings.h"
#include "ui/Feedback.h"

namespace morvane {
namespace {

constexpr std::string_view kIdKey = "mem_user_id";
constexpr std::string_view kNameKey = "mem_user_disname";

struct StoredNumber {
    std::string_view key;
    int PlayerModel::*field;
    int fallback = 0;
};

// A further number needs only a row here to be both saved and loaded. Level falls back to 1
// because XpToLeave(0) is -30, which even 0 points would reach.
constexpr StoredNumber kNumbers[] = {
    {"mem_user_level", &PlayerModel::level, 1},
    {"mem_user_islogin", &PlayerModel::islogin},
    {"mem_user_typeuser", &PlayerModel::typeuser},
    {"mem_user_win", &PlayerModel::win},
    {"mem_user_lose", &PlayerModel::lose},
    {"mem_user_money", &PlayerModel::money},
    {"mem_user_xp", &PlayerModel::xp},
};

constexpr int XpToLeave(int level) {
    return level * 50 - 30;
}

}  // namespace

void PlayerModel::Save() const {
    Settings::SetString(kIdKey, userid);
    Settings::SetString(kNameKey, disname);
    for (const StoredNumber& number : kNumbers) Settings::SetInt(number.key, this->*number.field);
}

void PlayerModel::Load() {
    userid = Settings::GetString(kIdKey);
    disname = Settings::GetString(kNameKey);
    for (const StoredNumber& number : kNumbers)
        this->*number.field = Settings::GetInt(number.key, number.fallback);
}

void PlayerModel::AddXp(int points) {
    xp += points;
    if (xp >= XpToLeave(level)) {
        // The level being left sets the price: at level 1 with 25 points, 20 are taken, 5 stay,
        // and the toast names level 2.
        xp -= XpToLeave(level++);
        ShowToast(fmt::format("Congratulations, you just got to level {}", level));
    }
    Save();
}

}  // namespace morvane
