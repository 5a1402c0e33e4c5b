/*
 * Keeps eight counters in memory for the run, copies them to stored settings, and builds the
 * panel's rows from the stored values. Claims are judged by those stored counts, so progress made
 * in memory doesn't count until StoreCounters has run. The first enabling of a run loads the
 * counters; later ones store them instead, because memory is then ahead of the settings.
 */
#include "rewards/KESHAchievementWrapper.h"

#include "core/Saturating.h"
#include "platform/base/Log.h"
#include "rewards/IndexedSetting.h"
#include "rewards/missions/KESHAchievementSlot.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr IndexedSetting kCounts{"accg"};
constexpr IndexedSetting kTiers{"alcg"};
// What each tier adds to the target, by counter.
constexpr std::array kBases{1000, 10, 20, 30, 15000, 10, 10, 3};
constexpr int kOtherBase = 10;

// The position of a counter here is both its storage index and its place in kBases, so moving one
// would hand its saved progress to another achievement.
std::array<int*, kBases.size()> Counters() {
    using Feats = KESHAchievementWrapper;
    return {&Feats::m0_Col_KillEnemy, &Feats::m1_Col_Ads,  &Feats::m2_Col_Wins, &Feats::m3_Col_Battle,
            &Feats::m4_Col_Gold,      &Feats::m5_Col_Spin, &Feats::m6_Col_Box,  &Feats::m7_Col_Boss};
}

// Counter 0 needs 1000 at tier 0 and 3000 at tier 2. The product is taken in 64 bits so that a
// high tier can't overflow. The index must not be negative.
std::int64_t Target(int index, int tier) {
    return (index < std::ssize(kBases) ? kBases[index] : kOtherBase) * (std::int64_t{tier} + 1);
}

}  // namespace

int KESHAchievementWrapper::mmmAchieventTarget(int index, int tier) {
    return Saturate(Target(index, tier));
}

bool KESHAchievementWrapper::IsClaimable(int index) {
    return mmmAchieventCurrCollectGet(index) >= Target(index, mmmAchieventLvCollectGet(index));
}

int KESHAchievementWrapper::mmmAchieventCurrCollectGet(int index) {
    return kCounts.Get(index);
}

void KESHAchievementWrapper::mmmAchieventCurrCollectSet(int index, int count) {
    kCounts.Set(index, count);
}

int KESHAchievementWrapper::mmmAchieventLvCollectGet(int index) {
    return std::max(kTiers.Get(index), 0);
}

void KESHAchievementWrapper::mmmAchieventLvCollectSet(int index, int tier) {
    kTiers.Set(index, tier);
}

// Storing before the load would replace the saved counts with what this run alone has counted.
void KESHAchievementWrapper::StoreCounters() {
    if (isLoad) kCounts.Store(Counters());
}

void KESHAchievementWrapper::OnEnable() {
    if (std::exchange(isLoad, true)) {
        StoreCounters();
        Log::Debug("AAAA File Loads --- ");
    } else {
        kCounts.Load(Counters());
    }
    init();
    isNoti();
}

// Two passes put the claimable rows first: if only 2 of 0 to 3 is claimable, the order is 2, 0, 1,
// 3. Old rows aren't cleared here but in OnDisable.
void KESHAchievementWrapper::init() {
    for (const bool claimable : {true, false}) {
        for (int index = 0; index < std::ssize(arrItemsRewards); ++index) {
            if (IsClaimable(index) != claimable) continue;
            Instantiate(mBtnGames, *view).Get<KESHAchievementSlot>().init(index);
            Log::Debug("AAAA Frames {}i= {} CurrentColl {} achievementTarget {}", claimable ? "" : "Loads ",
                       index, mmmAchieventCurrCollectGet(index),
                       Target(index, mmmAchieventLvCollectGet(index)));
        }
    }
}

void KESHAchievementWrapper::setUI() {
    for (const auto& row : view->Children()) row->Get<KESHAchievementSlot>().setUI();
}

bool KESHAchievementWrapper::isNoti() {
    if (!mIns) return false;
    bool due = false;
    for (int index = 0; index < std::ssize(kBases); ++index) due |= IsClaimable(index);
    SetShown(mIns->mNoti, due);
    return due;
}

}  // namespace morvane
