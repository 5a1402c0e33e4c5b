/*
 * Follows the day's missions through two stored series, counts and claim marks, with counters in
 * memory that are copied into the counts. A mission's state is worked out from the stored values
 * alone. The change of day is noticed when the panel is enabled or the badge is refreshed, and the
 * reset then comes before any row or badge is worked out.
 */
#include "rewards/KESHMissionWrapper.h"

#include "core/PlayerPrefController.h"
#include "platform/base/Log.h"
#include "platform/storage/Settings.h"
#include "rewards/IndexedSetting.h"
#include "rewards/missions/KESHMissionSlot.h"
#include "ui/Showing.h"

namespace morvane {
namespace {

constexpr IndexedSetting kCounts{"gac"};
constexpr IndexedSetting kClaims{"gic"};
constexpr std::string_view kResetDayKey = "tmwrapp";

// The day of the month of the game's daily reset, which a clock set back doesn't take back: so it starts
// no day of missions, nor one that has had its missions already.
int Today() {
    return PlayerPrefController::Today().day;
}

std::array<int*, 7> Counters() {
    using Missions = KESHMissionWrapper;
    // The order fixes which stored count, and so which mission, each counter feeds.
    return {&Missions::m0_Col_Spin,     &Missions::m1_Col_Win,      &Missions::m2_Col_Battle,
            &Missions::m3_Col_Box,      &Missions::m4_Col_AdsVideo, &Missions::m5_Col_Coins,
            &Missions::m6_Col_KillEnemy};
}

}  // namespace

int KESHMissionWrapper::mmmGetAmountCollect(int index) {
    return kCounts.Get(index);
}

void KESHMissionWrapper::mmmSetAmountCollect(int index, int count) {
    kCounts.Set(index, count);
}

int KESHMissionWrapper::mmmGetIsCollect(int index) {
    return kClaims.Get(index);
}

void KESHMissionWrapper::mmmSetIsCollect(int index, int claimed) {
    kClaims.Set(index, claimed);
}

void KESHMissionWrapper::StoreCounters() {
    if (isLoad) kCounts.Store(Counters());
}

// The count is tested first, so a claim mark matters only once the target is reached: with a
// target of 5, a count of 4 is Open whatever the mark. The index must lie within
// arrMissionDailyData.
KESHMissionWrapper::State KESHMissionWrapper::StateOf(int index) const {
    if (mmmGetAmountCollect(index) < arrMissionDailyData[index].mAmountMission) return State::Open;
    return mmmGetIsCollect(index) == 0 ? State::Reached : State::Claimed;
}

void KESHMissionWrapper::OnEnable() {
    if (isDayNew()) {
        Log::Debug("AAAA Reset isDayNew ");
        mmmReset();
    }
    // The first enabling of a run loads; later ones store, since the counters in memory may have
    // moved on from the settings.
    std::exchange(isLoad, true) ? kCounts.Store(Counters()) : kCounts.Load(Counters());
    mmmInit();
    isNoti();
}

void KESHMissionWrapper::mmmInit() {
    // isNoti can call this while rows are on show, so the old ones go first or they would appear
    // twice.
    view->DestroyChildren();
    for (const State state : {State::Reached, State::Open, State::Claimed}) {
        for (int index = 0; index < MissionCount(); ++index) {
            if (StateOf(index) == state) Instantiate(mBtnMains, *view).Get<KESHMissionSlot>().init(index);
        }
    }
}

bool KESHMissionWrapper::isNoti() {
    if (!mIns) return false;
    if (isDayNew()) {
        mIns->mmmReset();
        // A panel that isn't live is left alone, as OnEnable builds its rows afresh.
        if (mIns->Live()) mIns->mmmInit();
    }
    bool due = false;
    for (int index = 0; index < mIns->MissionCount(); ++index) due |= mIns->StateOf(index) == State::Reached;
    SetShown(mIns->mNoti, due);
    return due;
}

bool KESHMissionWrapper::isDayNew() {
    return Settings::GetInt(kResetDayKey) != Today();
}

void KESHMissionWrapper::mmmDaySave() {
    Settings::SetInt(kResetDayKey, Today());
}

void KESHMissionWrapper::mmmReset() {
    Log::Debug("AAAA Call Reset Frames");
    // The counters are cleared along with the stored counts; otherwise the next StoreCounters
    // would bring the old day's progress back.
    for (int* counter : Counters()) *counter = 0;
    for (int index = 0; index < MissionCount(); ++index) {
        mmmSetIsCollect(index, 0);
        mmmSetAmountCollect(index, 0);
    }
    // Without this isDayNew would stay true, and each refresh of the badge would wipe the day's
    // progress again.
    mmmDaySave();
}

}  // namespace morvane
