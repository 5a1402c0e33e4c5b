/*
 * Starts a rewarded video only when one is ready; otherwise it shows the notice and never runs
 * watched.
 */
#include "rewards/shop/VideoReward.h"

#include "services/KESHAdsManager.h"
#include "ui/Feedback.h"

namespace morvane {

void WatchVideo(const Callback<>& watched) {
    if (!KESHAdsManager::isAdsRewardReady()) {
        return ShowOutOfVideos();
    }
    KESHAdsManager::mIns->mmmAdsRewardShow(watched);
}

}  // namespace morvane
