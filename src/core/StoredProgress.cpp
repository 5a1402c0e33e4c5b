/*
 * Reads and writes progress in the settings, with the checks that a plain get or set lacks.
 * Numbered keys are built from a prefix and an index, while quest keys also take the current level
 * from RunState. Levels, ranks and stars are bounded as they are read, not as they are written, so
 * the settings can hold a number other than the one a getter returns. The upper bounds of upgrade
 * levels are looked up in the tables at each call, so they apply only once a table is loaded.
 */
#include "core/StoredProgress.h"

#include <fmt/format.h>

#include "core/CoreSignals.h"
#include "core/RunState.h"
#include "core/tables/LoadJsonUpgrade.h"
#include "core/tables/LoadJsonUpgradeItem.h"

namespace morvane {
namespace {

// Short enough to need no heap.
std::string Key(std::string_view prefix, int index) {
    return fmt::format("{}{}", prefix, index);
}

// The dash keeps level 1, quest 12 ("1-12") apart from level 11, quest 2 ("11-2"). The same id
// means another key once currentLevel changes.
std::string QuestKey(int id) {
    return fmt::format("ProgressLevel{}-{}", RunState::currentLevel, id);
}

// A table that isn't loaded has no rows, and sets no upper bound.
int NearestLevel(int level, int rows) {
    // With 10 rows, 12 reads as 10 and 0 as 1; with no rows, 12 stays 12, but 0 still reads as 1.
    return std::max(1, rows > 0 ? std::min(level, rows) : level);
}

// The member pointer picks the booster's table, so the null check stands here once for all three.
template <class Table>
int BoosterRows(Table LoadJsonUpgradeItem::*table) {
    const LoadJsonUpgradeItem* tables = LoadJsonUpgradeItem::instance.Get();
    return tables ? (tables->*table).MaxLevel() : 0;
}

}  // namespace

void StoredProgress::AddCoin(int coinAdd) {
    // A negative amount skips goldEarned but still emits goldAdded. That one comes after the
    // write, so a listener that reads the balance finds the new one.
    if (coinAdd > 0) CoreSignals::goldEarned.Emit(coinAdd);
    SetCoin(SaturatingAdd(GetCoin(), coinAdd));
    CoreSignals::goldAdded.Emit();
}

int StoredProgress::GetLevelMissile() {
    return NearestLevel(Settings::GetInt("lm", 1), MaxLevelMissile());
}

void StoredProgress::SetLevelMissile(int level) {
    Settings::SetInt("lm", level);
}

int StoredProgress::MaxLevelMissile() {
    return BoosterRows(&LoadJsonUpgradeItem::upgradeMissile);
}

int StoredProgress::GetLevelSupport() {
    return NearestLevel(Settings::GetInt("lsu", 1), MaxLevelSupport());
}

void StoredProgress::SetLevelSupport(int level) {
    Settings::SetInt("lsu", level);
}

int StoredProgress::MaxLevelSupport() {
    return BoosterRows(&LoadJsonUpgradeItem::upgradeSupport);
}

int StoredProgress::GetLevelShield() {
    return NearestLevel(Settings::GetInt("lsh", 1), MaxLevelShield());
}

void StoredProgress::SetLevelShield(int level) {
    Settings::SetInt("lsh", level);
}

int StoredProgress::MaxLevelShield() {
    return BoosterRows(&LoadJsonUpgradeItem::upgradeShield);
}

int StoredProgress::GetLevelCompleted() {
    return std::clamp(Settings::GetInt("lc", 0), 0, kLevelCount);
}

void StoredProgress::SetLevelCompleted(int value) {
    // Compares with the stored number, not the clamped one: if 70 is stored, GetLevelCompleted
    // gives 60, and setting 65 changes nothing.
    if (value > Settings::GetInt("lc", 0)) Settings::SetInt("lc", value);
}

int StoredProgress::GetLevelStar(int index) {
    return std::clamp(Settings::GetInt(Key("ls", index), 0), 0, kMaxStars);
}

void StoredProgress::SetLevelStar(int index, int value) {
    Settings::SetInt(Key("ls", index), value);
}

int StoredProgress::GetHighScore(int index) {
    return Settings::GetInt(Key("hs", index), 0);
}

void StoredProgress::SetHighScore(int index, int score) {
    Settings::SetInt(Key("hs", index), score);
}

int StoredProgress::GetProgressLevel(int id) {
    return Settings::GetInt(QuestKey(id), 0);
}

void StoredProgress::SetProgressLevel(int id, int value) {
    Settings::SetInt(QuestKey(id), value);
}

int StoredProgress::GetAchievementProcess(int index) {
    return Settings::GetInt(Key("ap", index), 0);
}

void StoredProgress::SetAchievementProcess(int index, int value) {
    Settings::SetInt(Key("ap", index), value);
}

int StoredProgress::GetLockPlane(int index) {
    // With nothing stored, the first craft counts as owned and the others do not.
    return Settings::GetInt(Key("lp", index), index <= 0 ? 1 : 0);
}

void StoredProgress::SetLockPlane(int index, int value) {
    Settings::SetInt(Key("lp", index), value);
}

int StoredProgress::GetLevelPlane(int index) {
    return NearestLevel(Settings::GetInt(Key("lpl", index), 1), MaxLevelPlane(index));
}

void StoredProgress::SetLevelPlane(int index, int value) {
    Settings::SetInt(Key("lpl", index), value);
}

int StoredProgress::MaxLevelPlane(int index) {
    const LoadJsonUpgrade* tables = LoadJsonUpgrade::instance.Get();
    // The table counts craft from 1, so index 0 asks for craft 1.
    return tables ? tables->NumberUpgradePlane(index + 1) : 0;
}

int StoredProgress::GetLevelRankPlane(int index) {
    return std::clamp(Settings::GetInt(Key("lrp", index), 0), 0, kMaxRank);
}

void StoredProgress::SetLevelRankPlane(int index, int value) {
    Settings::SetInt(Key("lrp", index), value);
}

int StoredProgress::GetCardCollectPlane(int index) {
    return Settings::GetInt(Key("ccp", index), 0);
}

void StoredProgress::SetCardCollectPlane(int index, int value) {
    Settings::SetInt(Key("ccp", index), value);
}

void StoredProgress::AddCardCollectPlane(int index, int cards) {
    SetCardCollectPlane(index, SaturatingAdd(GetCardCollectPlane(index), cards));
}

int StoredProgress::GetPlaneUpgrading() {
    // Reading also refreshes the copy in RunState, which SetPlaneUpgrading leaves as it was.
    return RunState::planeUpgrading = std::clamp(Settings::GetInt("PlaneUpgrade", 0), 0, kPlaneCount);
}

void StoredProgress::SetPlaneUpgrading(int value) {
    Settings::SetInt("PlaneUpgrade", value);
    if (value != 0) return;
    Settings::SetInt(kTimeUpgradeKey, 0);
    SetNamePlaneUpgrade("");
}

std::string StoredProgress::GetNamePlaneUpgrade() {
    return RunState::namePlaneUpgrade = Settings::GetString("NamePlaneUpgrade");
}

void StoredProgress::SetNamePlaneUpgrade(std::string_view name) {
    Settings::SetString("NamePlaneUpgrade", name);
}

}  // namespace morvane
