/*
 * Feeds earned gold and watched videos into two separate sets of counters, one for the missions
 * and one for the achievements. The counts grow in memory as signals arrive, and StoreCounters has
 * both wrappers store theirs after a battle, on a scene load, on a pause and on quitting.
 */
#include "rewards/missions/ProgressKeeper.h"

#include "battle/BattleEnd.h"
#include "core/CoreSignals.h"
#include "core/Saturating.h"
#include "platform/scene/Persistent.h"
#include "platform/scene/Scenes.h"
#include "rewards/KESHAchievementWrapper.h"
#include "rewards/KESHMissionWrapper.h"
#include "services/KESHAdsManager.h"

namespace morvane {
namespace {

void StoreCounters() {
    KESHMissionWrapper::StoreCounters();
    KESHAchievementWrapper::StoreCounters();
}

void CountGold(int amount) {
    // Adding with saturation stops a large total at the limit instead of overflowing.
    KESHMissionWrapper::m5_Col_Coins = SaturatingAdd(KESHMissionWrapper::m5_Col_Coins, amount);
    KESHAchievementWrapper::m4_Col_Gold = SaturatingAdd(KESHAchievementWrapper::m4_Col_Gold, amount);
}

void CountVideo() {
    ++KESHMissionWrapper::m4_Col_AdsVideo;
    ++KESHAchievementWrapper::m1_Col_Ads;
}

}  // namespace

void ProgressKeeper::OnCreate() {
    // A second keeper leaves before it connects, or every coin and video would be counted twice.
    if (!ClaimPersistent(instance_, *this)) return;
    CoreSignals::goldEarned.Connect(this, CountGold);
    KESHAdsManager::rewardWatched.Connect(this, CountVideo);
    BattleEnd::booked.Connect(this, StoreCounters);
    // For the battles that end without a result screen: online ones, and those given up.
    Scenes::Loaded().Connect(this, [](std::string_view) { StoreCounters(); });
}

void ProgressKeeper::OnApplicationPause(bool paused) {
    // Only the start of a pause stores, since a paused game may be ended without returning.
    if (paused) StoreCounters();
}

void ProgressKeeper::OnApplicationQuit() {
    StoreCounters();
}

}  // namespace morvane
