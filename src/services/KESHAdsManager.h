#pragma once

#include "platform/scene/Component.h"

namespace morvane {

// TODO(services)
class KESHAdsManager : public Component {
public:
    static inline Ref<KESHAdsManager> mIns;

    bool isAdsRewardReady() { return false; }
    void mmmAdsRewardShow(const Callback<>& /*success*/) {}
};

}  // namespace morvane
