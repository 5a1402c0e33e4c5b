#pragma once

#include <string>
#include <string_view>

#include "core/Saturating.h"
#include "platform/storage/Settings.h"

namespace morvane {

// The player's progress: each accessor reads or writes its settings key at once. Reached through Constants.
// The keys and their defaults are a stored format. An index is a craft's or a level's number less one.
// Sums saturate, and a level or rank outside its table reads as the table's nearest.
class StoredProgress {
public:
    static constexpr int kPlaneCount = 12;
    static constexpr int kLevelCount = 60;
    static constexpr int kMaxStars = 3;
    static constexpr int kMaxRank = 4;  // D, C, B, A, S

    static constexpr int MAX_ENERGY_REGEN = 100;

    // The keys that have no accessor.
    static constexpr std::string_view TIME_SAVE_X2_COIN = "TimeSaveX2Coin";
    static constexpr std::string_view CHECK_START_GET_DATA = "Check Get Data";
    static constexpr std::string_view NUMBER_BUY_ENERGRY = "NumberBuyEnergy";
    static constexpr std::string_view kTimeUpgradeKey = "TimeUpgrade";

    StoredProgress() = delete;

    // Balances have no floor: whoever spends checks first.
    static int GetCoin() { return Settings::GetInt("coin", 50); }
    static void SetCoin(int value) { Settings::SetInt("coin", value); }
    static void AddCoin(int coinAdd);
    static int GetCrystal() { return Settings::GetInt("c", 0); }
    static void SetCrystal(int value) { Settings::SetInt("c", value); }
    static void AddCrystal(int crystal) { SetCrystal(SaturatingAdd(GetCrystal(), crystal)); }
    static int GetEnergy() { return Settings::GetInt("e", 50); }
    static void SetEnergy(int value) { Settings::SetInt("e", std::min(value, MAX_ENERGY_REGEN)); }
    static void AddEnergy(int energy) { SetEnergy(SaturatingAdd(GetEnergy(), energy)); }

    // Stocks.
    static int GetRocket() { return Settings::GetInt("r", 3); }
    static void SetRocket(int value) { Settings::SetInt("r", value); }
    static void AddRocket(int amount) { SetRocket(SaturatingAdd(GetRocket(), amount)); }
    static int GetSupport() { return Settings::GetInt("su", 3); }
    static void SetSupport(int value) { Settings::SetInt("su", value); }
    static void AddSupport(int amount) { SetSupport(SaturatingAdd(GetSupport(), amount)); }
    static int GetShield() { return Settings::GetInt("sh", 3); }
    static void SetShield(int value) { Settings::SetInt("sh", value); }
    static void AddShield(int amount) { SetShield(SaturatingAdd(GetShield(), amount)); }
    static int GetCountSpin() { return Settings::GetInt("cs", 1); }
    static void SetCountSpin(int value) { Settings::SetInt("cs", value); }
    static void AddCountSpin(int amount) { SetCountSpin(SaturatingAdd(GetCountSpin(), amount)); }

    // Booster levels.
    static int GetLevelMissile();
    static void SetLevelMissile(int level);
    static int GetLevelSupport();
    static void SetLevelSupport(int level);
    static int GetLevelShield();
    static void SetLevelShield(int level);
    // The highest level in each booster's table; 0 while the table isn't loaded.
    static int MaxLevelMissile();
    static int MaxLevelSupport();
    static int MaxLevelShield();

    // The campaign. The highest completed level only ever rises.
    static int GetLevelCompleted();
    static void SetLevelCompleted(int value);
    static int GetLevelStar(int index);
    static void SetLevelStar(int index, int value);
    static int GetHighScore(int index);
    static void SetHighScore(int index, int score);
    static int GetTotalHighScore() { return Settings::GetInt("ths", 0); }
    static void SetTotalHighScore(int score) { Settings::SetInt("ths", score); }
    // Of quest `id` (from 1) of the current level.
    static int GetProgressLevel(int id);
    static void SetProgressLevel(int id, int value);
    static int GetAchievementProcess(int index);
    static void SetAchievementProcess(int index, int value);

    // The craft. The "lock" is 1 for one that is owned.
    static int GetLockPlane(int index);
    static void SetLockPlane(int index, int value);
    static int GetLevelPlane(int index);
    static void SetLevelPlane(int index, int value);
    // The highest level in the craft's table; 0 while the table isn't loaded.
    static int MaxLevelPlane(int index);
    static int GetLevelRankPlane(int index);
    static void SetLevelRankPlane(int index, int value);
    static int GetCardCollectPlane(int index);
    static void SetCardCollectPlane(int index, int value);
    static void AddCardCollectPlane(int index, int cards);

    // The number of the craft whose timed upgrade is pending; setting 0 clears that upgrade's time and name.
    static int GetPlaneUpgrading();
    static void SetPlaneUpgrading(int value);
    static std::string GetNamePlaneUpgrade();
    static void SetNamePlaneUpgrade(std::string_view name);

    // The player's record.
    static int GetWinCount() { return Settings::GetInt("wcou", 1); }
    static void SetWinCount(int value) { Settings::SetInt("wcou", value); }
    static int GetLoseCount() { return Settings::GetInt("lco", 1); }
    static void SetLoseCount(int value) { Settings::SetInt("lco", value); }
    static int GetLevelPlay() { return Settings::GetInt("lpla", 1); }
    static void SetLevelPlay(int value) { Settings::SetInt("lpla", value); }
    static int GetLevelPlayedAmount() { return Settings::GetInt("lplam", 1); }
    static void SetLevelPlayedAmount(int value) { Settings::SetInt("lplam", value); }

    // What the daily reset changes: videos watched, card gifts taken, and the required-item reminder's count.
    static int GetWatchEnergy() { return Settings::GetInt("we", 0); }
    static void SetWatchEnergy(int value) { Settings::SetInt("we", value); }
    static int GetWatchGold() { return Settings::GetInt("wg", 0); }
    static void SetWatchGold(int value) { Settings::SetInt("wg", value); }
    static int GetWatchCrystal() { return Settings::GetInt("wc", 0); }
    static void SetWatchCrystal(int value) { Settings::SetInt("wc", value); }
    static int GetReceiveCard1() { return Settings::GetInt("ReceiveCard1", 0); }
    static void SetReceiveCard1(int value) { Settings::SetInt("ReceiveCard1", value); }
    static int GetReceiveCard2() { return Settings::GetInt("ReceiveCard2", 0); }
    static void SetReceiveCard2(int value) { Settings::SetInt("ReceiveCard2", value); }
    static int GetShowEnoughItem() { return Settings::GetInt("sei", 0); }
    static void SetShowEnoughItem(int value) { Settings::SetInt("sei", value); }

    // Flags: VIP, a chest's free opening cooling down, the title screen's gift taken, notifications to
    // cancel.
    static int GetVip() { return Settings::GetInt("v", 0); }
    static void SetVip(int value) { Settings::SetInt("v", value); }
    static int GetOpenCommonFree() { return Settings::GetInt("opf", 0); }
    static void SetOpenCommonFree(int value) { Settings::SetInt("opf", value); }
    static int GetOpenRareFree() { return Settings::GetInt("orf", 0); }
    static void SetOpenRareFree(int value) { Settings::SetInt("orf", value); }
    static int GetReceiveVietNam() { return Settings::GetInt("rvn", 0); }
    static void SetReceiveVietNam(int value) { Settings::SetInt("rvn", value); }
    static int GetPushTime() { return Settings::GetInt("pt", 0); }
    static void SetPushTime(int value) { Settings::SetInt("pt", value); }

    // Seconds of double gold left when it was last saved.
    static float GetTimeX2Coin() { return Settings::GetFloat("timeX2Coin", 0.0f); }
    static void SetTimeX2Coin(float time) { Settings::SetFloat("timeX2Coin", time); }

    static void mmmSave() { Settings::Save(); }
};

}  // namespace morvane
