#pragma once

#include "platform/scene/Component.h"

namespace morvane {

class Slider;
class Text;

// The swinging meter beside the advert button. Where it stops decides the reward's multiplier.
class KESHAdsRewards : public Component {
public:
    static inline Ref<KESHAdsRewards> mIns;

    Ref<Text> mTextXAds;
    Ref<Slider> mSlider;

    bool isRun = true;
    int xAds = 2;

    // Picks the multiplier for the meter's value.
    void mmmXAds();

    void OnStart() override;
    void OnUpdate() override;

private:
    float mValueLoad = 0.0f;
    bool isUpdateTo1 = true;
};

}  // namespace morvane
