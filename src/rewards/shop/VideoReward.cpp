#include "rewards/shop/VideoReward.h"

#include "services/KESHAdsManager.h"
#include "ui/DialogNoticeControl.h"

namespace morvane {

void WatchVideo(const Callback<>& watched) {
    if (!KESHAdsManager::isAdsRewardReady()) {
        return DialogNoticeControl::show("Free", "You have run out of times watch video");
    }
    KESHAdsManager::mIns->mmmAdsRewardShow(watched);
}

}  // namespace morvane
