#pragma once

#include <string>
#include <vector>

#include "platform/base/PerRun.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace morvane {

class KESHMissionSlot;

struct MissionDailyData {
    int mAmountMission = 0;  // The count to reach.
    int mRewardType = 0;     // 0 gold, 1 crystals; anything else pays nothing.
    int mAmountRewards = 0;
    std::string mTextDes;
    Sprite mIcon;    // Of the reward.
    Sprite picture;  // Of the task.
};

// The daily missions: seven counters that last for the run, and the panel that shows them. Mission i is
// measured by the stored value of counter i.
class KESHMissionWrapper final : public Component {
public:
    static inline Ref<KESHMissionWrapper> mIns;
    static inline bool& isLoad = PerRun<bool>(false);

    static inline int& m0_Col_Spin = PerRun<int>(0);
    static inline int& m1_Col_Win = PerRun<int>(0);
    static inline int& m2_Col_Battle = PerRun<int>(0);
    static inline int& m3_Col_Box = PerRun<int>(0);
    static inline int& m4_Col_AdsVideo = PerRun<int>(0);
    static inline int& m5_Col_Coins = PerRun<int>(0);
    static inline int& m6_Col_KillEnemy = PerRun<int>(0);

    std::vector<MissionDailyData> arrMissionDailyData;
    Ref<SceneObject> mNoti;    // The badge.
    Ref<SceneObject> view;     // The rows' parent.
    ObjectTemplate mBtnMains;  // A row, with its KESHMissionSlot.

    // Refreshes the badge, after the daily reset if that is due. True when a mission can be claimed.
    static bool isNoti();
    // Does nothing before the counters have been loaded.
    static void StoreCounters();

    static int mmmGetAmountCollect(int index);
    static void mmmSetAmountCollect(int index, int count);
    static int mmmGetIsCollect(int index);
    static void mmmSetIsCollect(int index, int claimed);

    // In the order of the rows.
    enum class State { Reached, Open, Claimed };
    State StateOf(int index) const;

    static bool isDayNew();
    static void mmmDaySave();
    void mmmReset();
    // Builds the rows.
    void mmmInit();

    void OnCreate() override { mIns = this; }
    void OnEnable() override;
    void OnDisable() override { view->DestroyChildren(); }

private:
    int MissionCount() const { return static_cast<int>(arrMissionDailyData.size()); }
};

}  // namespace morvane
