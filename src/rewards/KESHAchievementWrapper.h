#pragma once

#include <string>
#include <vector>

#include "platform/base/PerRun.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace morvane {

// The achievements: eight lifetime counters, and the panel that pays for each tier they reach.
// Achievement i is measured by the stored value of counter i.
class KESHAchievementWrapper final : public Component {
public:
    enum RewardType { REWARD_GOLD, REWARD_GEM };

    struct ItemReward {
        RewardType mRewardType = REWARD_GOLD;
        int mAmountRewards = 0;  // At every tier.
        std::string mTextDes;
        Sprite mIcon;    // Of the reward.
        Sprite picture;  // Of the task.
    };

    static inline Ref<KESHAchievementWrapper> mIns;
    static inline bool& isLoad = PerRun<bool>(false);

    static inline int& m0_Col_KillEnemy = PerRun<int>(0);
    static inline int& m1_Col_Ads = PerRun<int>(0);
    static inline int& m2_Col_Wins = PerRun<int>(0);
    static inline int& m3_Col_Battle = PerRun<int>(0);
    static inline int& m4_Col_Gold = PerRun<int>(0);
    static inline int& m5_Col_Spin = PerRun<int>(0);
    static inline int& m6_Col_Box = PerRun<int>(0);
    static inline int& m7_Col_Boss = PerRun<int>(0);

    std::vector<ItemReward> arrItemsRewards;
    Ref<SceneObject> mNoti;    // The badge.
    Ref<SceneObject> view;     // The rows' parent.
    ObjectTemplate mBtnGames;  // A row, with its KESHAchievementSlot.

    // Refreshes the badge. True when an achievement can be claimed.
    static bool isNoti();
    // Does nothing before the counters have been loaded.
    static void StoreCounters();

    // The count that completes a tier; the first tier is 0.
    static int mmmAchieventTarget(int index, int tier);
    static bool IsClaimable(int index);
    static int mmmAchieventCurrCollectGet(int index);
    static void mmmAchieventCurrCollectSet(int index, int count);
    static int mmmAchieventLvCollectGet(int index);
    static void mmmAchieventLvCollectSet(int index, int tier);

    // Builds the rows, and redraws them.
    void init();
    void setUI();

    void OnCreate() override { mIns = this; }
    void OnEnable() override;
    void OnDisable() override { view->DestroyChildren(); }
};

}  // namespace morvane
